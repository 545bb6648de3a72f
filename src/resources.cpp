#include "resources.h"

void kivraInitResources()
{
}
