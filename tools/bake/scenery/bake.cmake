vantor_bake(scenery)
