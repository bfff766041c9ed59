// Debian's Dear ImGui archive leaves its font rasteriser and rectangle packer to the stb library, and linking
// that library whole would bring its image loader, whose symbols clash with SOIL's. The two parts ImGui needs are
// compiled here from the same stb headers the archive was built against.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
