#pragma once
// Reads of whole files and descriptors, and atomic writes. Failures raise platform::Failure
// with the message that names the file.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// The most bytes one read takes.
inline constexpr size_t readBlockSize = size_t{1} << 20;

// Reads every byte of a regular file. Throws "Cannot open file <shownPath>",
// shownPath being the path as the user should see it (path when empty), with
// ": it is not a regular file" added for a pipe, a device or a socket, which it
// neither waits for nor reads.
std::string readWholeFile(const std::string& path, const std::string& shownPath = {});

// A regular file read from start to end in pieces, so that a large one need
// not be held whole before its bytes go where they are going.
class FileReader {
  public:
    // Opens path as readWholeFile does, with its refusals.
    explicit FileReader(const std::string& path, const std::string& shownPath = {});
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // The file's size when it was opened.
    size_t size() const { return size_; }
    // The next bytes, at most readBlockSize; empty at the end. Valid until the
    // next call. Throws "Cannot open file <shownPath>" when reading fails.
    std::string_view next();
    // Every byte not yet read, in one buffer of the file's size.
    std::string rest();

  private:
    int fd_ = -1;
    size_t size_ = 0;
    std::string shown_;
    std::unique_ptr<char[]> buffer_;
};

// Reads every byte from an open descriptor (a pipe, standard input) up to its
// end. Throws "Cannot open file <shownPath>" when reading fails.
std::string readAllFrom(int fd, const std::string& shownPath);

// Reads an open descriptor up to its end, handing the bytes to take as they
// come, at most readBlockSize at a time. Throws as readAllFrom.
void readInBlocks(int fd, const std::string& shownPath,
                  const std::function<void(std::string_view)>& take);

// As readInBlocks, in blocks of at most blockSize, stopping at the first block
// for which take gives false; gives whether the end was reached.
bool readInBlocksWhile(int fd, const std::string& shownPath,
                       const std::function<bool(std::string_view)>& take,
                       size_t blockSize = readBlockSize);

// Writes every byte to an open descriptor. Throws "Stream write error" when it
// takes fewer; shownPath names it on the command line (empty: standard output).
void writeAllTo(int fd, std::string_view bytes, const std::string& shownPath = {});

// Replaces path with bytes so that the previous file stays whole on any failure:
// the bytes go to a temporary file in the same folder (unnamed until it is
// whole, where the system allows), which is flushed and then renamed over the
// target, and the folder is flushed. The replacement keeps the file's mode,
// owner, group and extended attributes as far as the process may set them. A
// symbolic link is followed and its target replaced; a loop of links fails.
// Throws "Cannot create file <path>" when the target cannot be written and
// "Stream write error" when the file system takes fewer bytes than given.
void writeFileAtomically(const std::string& path, std::string_view bytes,
                         const std::string& shownPath = {});

// A file replaced as writeFileAtomically replaces it, its bytes given in pieces:
// they go to the temporary file as they come, and commit() renames it over the
// target. Destroyed without commit(), it leaves the previous file as it was.
class AtomicFile {
  public:
    // Throws "Cannot create file <shownPath>" when the target cannot be written.
    explicit AtomicFile(const std::string& path, const std::string& shownPath = {});
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Throws "Stream write error" when the file system takes fewer bytes.
    void write(std::string_view bytes);
    // Flushes the bytes and puts the file in place of the target. The
    // temporary files that earlier saves of the same target left when they
    // were killed before their rename go with it.
    void commit();
    // How many other names (hard links) the file replaced had: a new file
    // takes this name, and those names keep the previous content.
    size_t otherNames() const;

  private:
    struct Temporary;
    std::unique_ptr<Temporary> temporary_;
};

// Whether saves may use unnamed temporary files; tests turn it off to see the
// named ones that file systems without them get.
void allowUnnamedTemporaries(bool allowed);

} // namespace platform
