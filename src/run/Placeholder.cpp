// Keeps the game library from being empty.
