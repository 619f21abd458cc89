// A program of this system that never ends by itself: the update's trial start of a new program
// file must give up on it within its bound.
#include <unistd.h>

int main()
{
    for (;;)
        ::pause();
}
