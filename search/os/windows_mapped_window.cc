// Windows builds read files and never map them: no source there offers a
// file to map, so no window is made. Should one be, it maps nothing and the
// scan reads those bytes.
#include "search/scan/bus_error_guard.h"
#include "search/scan/mapped_window.h"

namespace scan {

std::error_code FileShrankError() { return std::make_error_code(std::errc::io_error); }

MappedWindow::MappedWindow(const MappableFile& file, std::size_t windowSize, std::size_t lookBehind)
    : file_(file), windowSize_(windowSize), lookBehind_(lookBehind), failed_(true) {}

// No guard is ever made: there is no SIGBUS to guard against.
BusErrorGuard::~BusErrorGuard() = default;

MappedWindow::~MappedWindow() = default;

std::string_view MappedWindow::View(std::uint64_t, std::size_t) { return {}; }

bool MappedWindow::cut() const { return false; }

std::optional<std::uint64_t> MappedWindow::ShrunkEnd() const { return std::nullopt; }

}  // namespace scan
