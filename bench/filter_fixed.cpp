// Speed cases of the fixed-kernel filters.
int main() { return 0; }
