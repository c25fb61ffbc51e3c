/*
 * Creates and opens the data folder, then holds an exclusive lock on its descriptor until
 * destruction.
 */
#include "app/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <stdexcept>

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    // The error is not looked at: a folder that could not be made fails to open below.
    create_directories(folder, error);
    // Locking the folder itself works on a full or read-only disk too.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) throw std::runtime_error("The data folder " + folder.string() + " cannot be opened.");
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor is closed by hand.
        close(descriptor);
        throw std::runtime_error("Skyvine is already running on the data folder " + folder.string() + ".");
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}
