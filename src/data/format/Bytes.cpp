/*
 * Reads and writes whole files through a `File` that owns the descriptor and turns failed calls
 * into exceptions. `ReplaceBytes` has `WriteBytes` fill and flush a temporary file, renames that
 * over the target and then flushes the folder, so the target holds either the old content or the
 * new. `SetUnreadableAside` keeps a file's content by renaming it.
 */
#include "data/format/Bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;

/// An open file, closed when it goes out of scope.
struct File {
    File(const std::filesystem::path& path, int flags)
        : Path(path), Descriptor(open(path.c_str(), flags | O_CLOEXEC, OWNER_ONLY)) {
        // A throw here skips the destructor, so `close` never gets a descriptor of -1.
        Check(Descriptor >= 0, "open");
    }
    File(const File&) = delete;
    ~File() { close(Descriptor); }

    void Check(bool succeeded, const char* action) const {
        if (succeeded) return;
        // Saved first, because building the message could change `errno`.
        const int error = errno;
        throw std::system_error(error, std::generic_category(), std::string("cannot ") + action + " " + Path.string());
    }

    const std::filesystem::path Path;
    const int Descriptor;
};

// Makes a rename survive a power cut. Not every file system can, and the new file is in place either way.
void FlushFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

} // namespace

Bytes ReadBytes(const std::filesystem::path& path) {
    const uintmax_t size = std::filesystem::file_size(path);
    // Tested before the buffer is allocated, so an oversized file costs no memory.
    if (size > MAX_DATA_BYTES) throw std::runtime_error(path.string() + " is too large");
    const File file(path, O_RDONLY);
    Bytes bytes(size);
    // `read` may deliver less than asked, so it repeats until the measured size is reached. An
    // interrupted call passes the check with -1 and is tried again.
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t count = read(file.Descriptor, bytes.data() + done, bytes.size() - done);
        // Without this, a file cut short after it was measured would keep the loop running
        // forever.
        if (count == 0) throw std::runtime_error(path.string() + " shrank while it was read");
        file.Check(count > 0 || errno == EINTR, "read");
        if (count > 0) done += count;
    }
    return bytes;
}

void WriteBytes(const std::filesystem::path& path, ByteSpan bytes) {
    // Truncation empties an existing file at once, so a later failure leaves it incomplete;
    // `ReplaceBytes` therefore writes to a temporary.
    const File file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // A file that was there already would keep its mode. File systems without modes refuse, which is no failure.
    fchmod(file.Descriptor, OWNER_ONLY);
    while (!bytes.empty()) {
        const ssize_t count = write(file.Descriptor, bytes.data(), bytes.size());
        file.Check(count >= 0 || errno == EINTR, "write");
        if (count > 0) bytes = bytes.subspan(count);
    }
    // The data must reach the disk before `ReplaceBytes` renames the file, or a power cut could
    // leave the final name on incomplete content.
    file.Check(fsync(file.Descriptor) == 0, "flush");
}

void ReplaceBytes(const std::filesystem::path& path, ByteSpan bytes, const std::filesystem::path& temporary) {
    try {
        WriteBytes(temporary, bytes);
        // A rename works only within one file system, so the temporary has to lie on the same one
        // as the target.
        std::filesystem::rename(temporary, path);
    } catch (const std::exception&) {
        // `unlink` does not throw, so the first failure is the one passed on.
        unlink(temporary.c_str());
        throw;
    }
    FlushFolder(path.parent_path());
}

void ReplaceBytes(const std::filesystem::path& path, ByteSpan bytes) {
    ReplaceBytes(path, bytes, path.string() + ".tmp");
}

std::filesystem::path SetUnreadableAside(const std::filesystem::path& path) {
    std::filesystem::path aside;
    int number = 0;
    do {
        // Counts up to a free name, so earlier files are kept: if "-1" exists, this one becomes
        // "-2".
        aside = path.string() + ".unreadable-" + std::to_string(++number);
    } while (std::filesystem::exists(aside));
    std::filesystem::rename(path, aside);
    FlushFolder(path.parent_path());
    return aside;
}
