// The pictures are compiled into this library; there is no code to share.
namespace sansu::resources {
int linked() { return 1; }
} // namespace sansu::resources
