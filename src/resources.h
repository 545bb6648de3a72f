#pragma once
// Registers the built-in image collection (":/icon/images/...") and the other
// resources compiled into the library. Safe to call more than once.
void kivraInitResources();
