// Anchor for the platform library; each stand-in lives in its own folder.
namespace platform {
int LinkAnchor() { return 0; }
}  // namespace platform
