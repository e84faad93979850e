# Copies the interface's fonts, and the icon font's table of names, from their system packages.
function(vantor_font name file)
  find_file(FONT_${name} ${file} REQUIRED PATHS /usr/share /usr/local/share PATH_SUFFIXES
    fonts/opentype/inter fonts/truetype/dseg fonts/truetype/material-design-icons-iconfont
    fonts-material-design-icons-iconfont/scss)
  configure_file(${FONT_${name}} ${ASSETS}/baked/fonts/${name} COPYONLY)
endfunction()

vantor_font(regular.otf Inter-Medium.otf)
vantor_font(bold.otf Inter-Bold.otf)
vantor_font(digital.ttf DSEG7Classic-Bold.ttf)
vantor_font(icons.ttf MaterialIcons-Regular.ttf)
vantor_font(icon-names.txt _variables.scss)
