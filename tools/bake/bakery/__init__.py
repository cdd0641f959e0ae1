"""The machinery of the bake: finding sources, deciding what is out of date, and running it."""
