vantor_bake(people)
