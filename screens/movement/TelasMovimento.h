#pragma once
// The screens of the movement library by form name, and the library's one
// current instance of each kind.
//
// A screen of this library makes itself known from its own .cpp:
//
//     HOLVEX_REGISTRA_TELA(frm_manutencao_pedidos_compras);
//
// Whoever opens it (the movement display, another screen of the library)
// asks for the current instance, created on first use, and either keeps
// the library's hold on it (a second opening shows the same screen again)
// or drops it after showing (the shown screen lives on by itself and the
// next opening builds a fresh one):
//
//     auto tela = telas_movimento::Atual("frm_manutencao_pedidos_compras");
//     if (tela) { tela->Show(); telas_movimento::Solta("frm_manutencao_pedidos_compras", tela.get()); }
//
// A kind that is not in this build has no factory: Atual answers nothing.

#include <ui/Form.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace telas_movimento {

using Fabrica = std::function<std::shared_ptr<ui::Form>()>;

// Registers the factory of a screen kind (an empty one removes it) and
// answers the one it replaces. The current instance is not touched.
Fabrica Registra(std::string_view formulario, Fabrica fabrica);
bool Construida(std::string_view formulario);

// The library's current instance of the kind, created on first use;
// nullptr when the kind is not in this build.
std::shared_ptr<ui::Form> Atual(std::string_view formulario);
// As Atual, through the screen's public face; raises 13 when the screen
// built for the kind has another face.
template <class Face>
std::shared_ptr<Face> AtualComo(std::string_view formulario);

// The library lets go of its current instance of the kind; with a screen,
// only when the current instance is that one (a screen closing itself
// never drops a newer one).
void Solta(std::string_view formulario, const ui::Form* tela = nullptr);
// Every kind's current instance let go (tests, between cases).
void SoltaTodas();

struct Registro {
    Registro(const char* formulario, Fabrica fabrica) { Registra(formulario, std::move(fabrica)); }
};

// A factory put in place of the kind's for a scope (tests: a stub screen),
// the current instance dropped on both ends.
class TrocaTela {
public:
    TrocaTela(std::string formulario, Fabrica fabrica);
    ~TrocaTela();
    TrocaTela(const TrocaTela&) = delete;
    TrocaTela& operator=(const TrocaTela&) = delete;

private:
    std::string formulario_;
    Fabrica anterior_;
};

// Raises the type-mismatch error of a screen whose face is not the one asked for.
[[noreturn]] void FaceDiferente(std::string_view formulario);

template <class Face>
std::shared_ptr<Face> AtualComo(std::string_view formulario) {
    auto tela = Atual(formulario);
    if (!tela) return nullptr;
    auto face = std::dynamic_pointer_cast<Face>(tela);
    if (!face) FaceDiferente(formulario);
    return face;
}

}  // namespace telas_movimento

#define HOLVEX_CONCATENA2(a, b) a##b
#define HOLVEX_CONCATENA(a, b) HOLVEX_CONCATENA2(a, b)
#define HOLVEX_REGISTRA_TELA(Classe)                                                              \
    static const ::telas_movimento::Registro HOLVEX_CONCATENA(registroTela_, Classe)(            \
        #Classe, [] { return std::static_pointer_cast<::ui::Form>(::ui::New<Classe>()); })
