vantor_bake(sounds)
