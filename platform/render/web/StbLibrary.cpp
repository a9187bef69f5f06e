// The stb image functions the engine uses, compiled into the browser build; on the desktop they come
// from Debian's libstb. (stb_truetype is compiled with the font, FontFace.cpp.)
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
