#pragma once
// Opens the help viewer at a topic or a context number (htmlhelp port).

#include <rt/Object.h>
#include <rt/Variant.h>

#include <optional>
#include <string_view>

class cUtlvbhelp : public rt::Object {
public:
    // WindowPane, when given, goes after the file as "arquivo>janela".
    void Show(std::string_view NewFile, std::string_view WindowPane,
              const std::optional<rt::Variant>& ContextID = std::nullopt);
};
