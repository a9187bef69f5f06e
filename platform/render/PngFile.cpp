/*
 * Writes and reads whole PNG images and reports failure through the return value and, for most
 * causes, the log. Write encodes into a ".part" file beside the target and renames it once it is
 * complete, so the target name keeps its old content until then. Read loads the bytes with a size
 * limit and decodes them from memory.
 */
#include "platform/render/PngFile.h"

#include <stb_image.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/FileAccess.h"
#include "platform/core/Log.h"
#include "platform/render/PngEncode.h"

namespace Platform {

bool PngFile::Write(const std::string& path, int width, int height, const std::uint8_t* rgba, bool bottomUp) {
  if (width <= 0 || height <= 0 || rgba == nullptr) {
    Log::Error("PNG not written to " + path + ": empty image");
    return false;
  }
  const std::string temporary = path + ".part";
  // Never through a link or into a FIFO left at the temporary name.
  std::FILE* file = nullptr;
  try {
    const int fd = FileAccess::OpenForWriting(temporary, FileAccess::Write::Truncate);
    file = ::fdopen(fd, "wb");
    // Without a stream, fclose will not release the descriptor, so it is closed by hand.
    if (!file) ::close(fd);
  } catch (const FileAccessError& refused) {
    Log::Error("PNG not written to " + path + ": " + refused.what());
    return false;
  }
  if (!file) {
    Log::Error("PNG not written to " + path + ": " + std::strerror(errno));
    return false;
  }
  bool ok = EncodePng(file, width, height, rgba, bottomUp);
  // fclose stands first so that it runs even after a failed encode. It also flushes the buffer, so
  // a full disk may show up only here.
  ok = std::fclose(file) == 0 && ok;
  if (!ok) {
    std::remove(temporary.c_str());
    Log::Error("PNG not written to " + path + ": cannot write the file");
    return false;
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    // Copied before the removal, which may change errno.
    std::string reason = std::strerror(errno);
    std::remove(temporary.c_str());
    Log::Error("PNG not written to " + path + ": " + reason);
    return false;
  }
  return true;
}

bool PngFile::Read(const std::string& path, Bitmap& out) {
  out = Bitmap{};
  // A regular file of at most 64 MiB: a FIFO or a device at the icon's name must not hang the start.
  std::string bytes;
  try {
    bytes = FileAccess::ReadRegular(path, 64u * 1024u * 1024u);
  } catch (const FileAccessError& refused) {
    Log::Warning(refused.what());
    return false;
  }
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count and
  // is not used.
  unsigned char* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                              &w, &h, &channels, 4);
  if (!data) return false;
  out.width = w;
  out.height = h;
  out.rgba.assign(data, data + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  stbi_image_free(data);
  return true;
}

}  // namespace Platform
