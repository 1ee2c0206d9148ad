// The compiled-in resources live in this library's resource object; this file
// only gives the static library a translation unit of its own.
namespace calvoro {
int resourcesLibraryAnchor = 0;
}
