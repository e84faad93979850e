vantor_bake(skies DATA data/skies.json)
