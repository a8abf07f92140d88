/*
 * Bakes the locale files into the text resource or, with --header, into the header that declares
 * the keys. Both ways read and check all the files anew, so a faulty text stops either.
 */
#include "bake/common/Baker.h"
#include "bake/locale/Locale.h"
#include "engine/core/Files.h"

namespace {

bake::Locale ReadLocale(const bake::Job& job) {
    std::vector<bake::Yaml> files;
    for (const std::string& path : job.Files("locale")) files.push_back(bake::Yaml::Load(path));
    return bake::Locale(files);
}

void WriteResource(const bake::Job& job) { job.Write("Text/english_locale.txt", ReadLocale(job).Resource()); }

/// An unchanged header is left alone, so that rewording a text recompiles nothing.
void WriteHeader(const bake::Job& job) {
    const std::string name = "foundation/text/LanguageKey.h";
    const std::string header = ReadLocale(job).Header();
    // A header that doesn't exist yet reads as no value, which differs from any text, so it is
    // written.
    if (engine::ReadFile(job.assets + '/' + name) != header) job.Write(name, header);
}

}  // namespace

int main(int argc, char** argv) {
    // Dropping the program name moves the two folders to where RunBaker expects them.
    if (argc > 1 && std::string_view(argv[1]) == "--header") return bake::RunBaker(argc - 1, argv + 1, WriteHeader);
    return bake::RunBaker(argc, argv, WriteResource);
}
