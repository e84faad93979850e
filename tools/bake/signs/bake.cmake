vantor_bake(signs DATA data/maps/*.json SOURCES src/content/maps/description/*.cpp)
