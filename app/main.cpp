// Quorvels: the one place that wires the devices, the shell and the levels together.
int main() { return 0; }
