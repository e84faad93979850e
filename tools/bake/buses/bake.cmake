vantor_bake(buses DATA data/buses/*.json SOURCES src/content/buses/BusDescription.cpp)
