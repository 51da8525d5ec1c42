BASES = {}
