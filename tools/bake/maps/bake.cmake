vantor_bake(maps DATA data/maps/*.json SOURCES src/content/maps/description/*.cpp src/content/maps/network/*.cpp)
