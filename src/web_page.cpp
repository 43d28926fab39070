#include "web_page.h"

#include <emscripten.h>

#include <fstream>
#include <iterator>
#include <string>

#include "data/archive.h"
#include "data/files.h"
#include "platform/web.h"

namespace bn {

bool OpenWebPage() {
    auto backend = MakeWebBackend();
    if (!backend) return false;
    SetBackend(std::move(backend));
    SetDiskStepHook(&FlushWebStorage);
    return true;
}

}  // namespace bn

// The page calls these while the game waits for input. Both work on files of
// the page's memory (the archive at `path`), never through the game's own file
// layer, so they never wait for the storage themselves: the page flushes the
// folder afterwards, in one go. Each returns "" or the reason it failed.
namespace {

std::string& Answer() {
    static std::string answer;
    return answer;
}

}  // namespace

// Export: the archive of every file of the folder, written at path.
extern "C" EMSCRIPTEN_KEEPALIVE const char* bn_web_export(const char* folder, const char* path) {
    std::string& answer = Answer();
    const auto files = bn::FolderFiles(folder, answer);
    if (answer.empty()) {
        const bn::Bytes archive = bn::WriteArchive(files);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
        if (!out) answer = std::string("cannot write ") + path;
    }
    return answer.c_str();
}

namespace {

bn::Bytes ReadArchiveFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// The reason the archive at path cannot be imported, "" when it can.
extern "C" EMSCRIPTEN_KEEPALIVE const char* bn_web_check_archive(const char* path) {
    const bn::Bytes archive = ReadArchiveFile(path);
    const bn::ArchiveReading reading = bn::ReadArchive(archive.data(), archive.size());
    Answer() = reading.error.empty() ? bn::DataFolderProblem(reading.files) : reading.error;
    return Answer().c_str();
}

// Import: the archive at path, checked whole again, then in place of the
// folder's files.
extern "C" EMSCRIPTEN_KEEPALIVE const char* bn_web_import(const char* folder, const char* path) {
    const bn::Bytes archive = ReadArchiveFile(path);
    Answer() = bn::ImportFolderArchive(folder, archive.data(), archive.size());
    return Answer().c_str();
}
