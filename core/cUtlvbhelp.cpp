/*
 * Opens the help viewer on a file, at its topic or at a context number, with the whole call run
 * inside ProtegeChamada.
 */
#include <core/cUtlvbhelp.h>

#include <core/ProtegeChamada.h>

#include <htmlhelp/Ajuda.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

void cUtlvbhelp::Show(std::string_view NewFile, std::string_view WindowPane,
                      const std::optional<rt::Variant>& ContextID) {
    ProtegeChamada("cUtlvbhelp - Show", [&] {
        std::string arquivo(NewFile);
        // "guia.chm" with " main " gives "guia.chm>main"; without a pane NewFile goes on
        // untrimmed.
        if (!WindowPane.empty()) arquivo = rt::Trim(NewFile) + ">" + rt::Trim(WindowPane);
        // The viewer's own answer (no window) is not an error of the caller.
        if (!ContextID) htmlhelp::Servico().Exibe(arquivo, htmlhelp::kExibeTopico, std::nullopt);
        else htmlhelp::Servico().Exibe(arquivo, htmlhelp::kAjudaContexto, rt::CLng(*ContextID));
    });
}
