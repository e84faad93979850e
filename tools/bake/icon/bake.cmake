vantor_bake(icon)
