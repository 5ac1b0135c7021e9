// Placeholder entry until the engine frame lands.
int main() { return 0; }
