#include <screens/registration/frame/CodigoComNome.h>

#include <core/cErros.h>

#include <rt/Strings.h>
#include <ui/Controls.h>

#include <algorithm>
#include <utility>

namespace {

// A code as the box's own formatting leaves it: blanks, case and leading
// zeros are no other code.
std::string Forma(const std::string& texto) {
    std::string t = rt::UCase(rt::Trim(texto));
    const bool digitos = !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
    if (digitos) t.erase(0, std::min(t.find_first_not_of('0'), t.size() - 1));
    return t;
}

}  // namespace

CodigoComNome::CodigoComNome(ui::Form& tela, ui::TextBox& codigo, ui::TextBox& nome, Busca busca,
                             std::string semCadastro)
    : CodigoComNome(tela, codigo, [&nome] { nome.SetText(""); }, std::move(busca), std::move(semCadastro)) {}

CodigoComNome::CodigoComNome(ui::Form& tela, ui::TextBox& codigo, ui::Label& nome, Busca busca,
                             std::string semCadastro)
    : CodigoComNome(tela, codigo, [&nome] { nome.SetCaption(""); }, std::move(busca), std::move(semCadastro)) {}

CodigoComNome::CodigoComNome(ui::Form& tela, ui::TextBox& codigo, std::function<void()> limpaNome, Busca busca,
                             std::string semCadastro)
    : tela_(tela),
      codigo_(codigo),
      limpaNome_(std::move(limpaNome)),
      busca_(std::move(busca)),
      semCadastro_(std::move(semCadastro)),
      texto_(codigo.Text()) {
    tela_.AddObserver(this);
}

CodigoComNome::~CodigoComNome() { tela_.RemoveObserver(this); }

void CodigoComNome::PropertyChanged(ui::Form&, ui::Control* control, const ui::Change& change) {
    if (control != &codigo_ || change.prop != ui::Prop::Text) return;
    const std::string antes = std::exchange(texto_, codigo_.Text());
    // The user's typing is a code not looked up, and the name shown is no
    // longer its name. What the screen writes is known (a registration
    // loaded, a clearing, the lookup's answer), unless it only gave the
    // typed code its form (trimmed, in capitals).
    if (change.origin == ui::Origin::User) {
        pendente_ = true;
        limpaNome_();
    } else if (Forma(antes) != Forma(texto_)) {
        pendente_ = false;
    }
}

bool CodigoComNome::Procura() {
    const bool achou = busca_ && busca_();
    pendente_ = !achou && !rt::Trim(codigo_.Text()).empty();
    return achou;
}

bool CodigoComNome::Confirmado() {
    if (!pendente_ || rt::Trim(codigo_.Text()).empty()) return true;
    if (Procura()) return true;
    if (!semCadastro_.empty()) cErros().Alerta(semCadastro_, 48);
    if (codigo_.CanTakeFocus()) codigo_.SetFocus();
    return false;
}

void CodigoComNome::Esquece() {
    pendente_ = !rt::Trim(codigo_.Text()).empty();
    if (pendente_) limpaNome_();
}
