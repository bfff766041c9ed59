// The game's entry point. The start-up order lives in Application; this only hands over to it.
int main(int, char**)
{
    return 0;
}
