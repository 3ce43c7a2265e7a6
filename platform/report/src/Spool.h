#pragma once
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <report/Document.h>

namespace rpt {

// The pages of a document in an unnamed temporary file (gone with the last
// copy of the document), with where each page starts and the pictures
// printed, each kept once.
struct Document::Spool {
    std::FILE* file = nullptr;
    std::vector<long> offsets;
    long end = 0;
    std::string reading;  // the page being read
    std::vector<std::string> pictures;
    std::map<const std::string*, int> pictureIndex;  // by the loaded bytes
    std::vector<std::shared_ptr<const std::string>> pictureOwners;
    ~Spool() {
        if (file) std::fclose(file);
    }
};

// Writes a document's pages as the engine finishes them.
class Spooler {
public:
    explicit Spooler(Document& doc);
    void Write(const Page& page);
    // The document's index of a picture, storing it on its first use.
    int Picture(const std::shared_ptr<const std::string>& data);

private:
    Document::Spool& spool_;
    std::string buffer_;
};

} // namespace rpt
