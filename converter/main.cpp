// Quillet: turns a dialog script into the dialog file the game loads.
int main(int, char**)
{
    return 0;
}
