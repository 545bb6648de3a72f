#include "resources.h"

#include <QtGlobal>

void kivraInitResources()
{
    // The collection lives in this static library, which the linker would
    // otherwise leave out; Qt ignores a second registration of the same data.
    Q_INIT_RESOURCE(icons_rc);
}
