// The game library is the sum of its folders; this file keeps it a valid library while they fill.
namespace Velmora { int GameLibraryVersion() { return 1; } }
