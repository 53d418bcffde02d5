// Compiled once per row of the layer table in tests/CMakeLists.txt, with LAYER_HEADER
// naming a header of one layer and the include folders of another.
#include LAYER_HEADER
