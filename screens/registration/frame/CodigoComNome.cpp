#include <screens/registration/frame/CodigoComNome.h>

#include <core/cErros.h>

#include <rt/Strings.h>
#include <ui/Controls.h>

#include <cctype>
#include <utility>

namespace {

// A code as the box's own formatting may leave it: blanks, case, mask
// characters and leading zeros make no other code.
std::string Forma(const std::string& texto) {
    std::string t;
    for (unsigned char c : texto)
        if (std::isalnum(c) || c >= 0x80) t += static_cast<char>(std::toupper(c));
    const auto primeiro = t.find_first_not_of('0');
    return primeiro == std::string::npos ? std::string() : t.substr(primeiro);
}

}  // namespace

CodigoComNome::CodigoComNome(ui::Form& tela, ui::TextBox& codigo, ui::TextBox& nome, Busca busca,
                             std::string semCadastro)
    : CodigoComNome(tela, codigo, nome, [&nome] { nome.SetText(""); }, std::move(busca), std::move(semCadastro)) {}

CodigoComNome::CodigoComNome(ui::Form& tela, ui::TextBox& codigo, ui::Label& nome, Busca busca,
                             std::string semCadastro)
    : CodigoComNome(tela, codigo, nome, [&nome] { nome.SetCaption(""); }, std::move(busca), std::move(semCadastro)) {}

CodigoComNome::CodigoComNome(ui::Form& tela, ui::TextBox& codigo, ui::Control& nome, std::function<void()> limpaNome,
                             Busca busca, std::string semCadastro)
    : tela_(tela),
      codigo_(codigo),
      nome_(nome),
      limpaNome_(std::move(limpaNome)),
      busca_(std::move(busca)),
      semCadastro_(std::move(semCadastro)),
      texto_(codigo.Text()) {
    tela_.AddObserver(this);
}

CodigoComNome::~CodigoComNome() { tela_.RemoveObserver(this); }

void CodigoComNome::PropertyChanged(ui::Form&, ui::Control* control, const ui::Change& change) {
    if (control == &codigo_ && change.prop == ui::Prop::Text) {
        const std::string antes = std::exchange(texto_, codigo_.Text());
        // The user's typing is a code not looked up, and the name shown is
        // no longer its name. What the screen writes there is known (a
        // registration loaded, a clearing, the lookup's answer), unless it
        // only gave the typed code its form (trimmed, in capitals, masked).
        if (change.origin == ui::Origin::User) {
            pendente_ = true;
            limpaNome_();
        } else if (Forma(antes) != Forma(texto_) || rt::Trim(texto_).empty()) {
            pendente_ = false;
        }
        return;
    }
    // A name the screen writes beside the code (a registration loaded, the
    // lookup's answer) makes the code a known one.
    if (control == &nome_ && (change.prop == ui::Prop::Text || change.prop == ui::Prop::Caption) &&
        change.origin == ui::Origin::Code && !NomeVazio())
        pendente_ = false;
}

bool CodigoComNome::NomeVazio() const {
    if (const auto* caixa = dynamic_cast<const ui::TextBox*>(&nome_)) return rt::Trim(caixa->Text()).empty();
    if (const auto* rotulo = dynamic_cast<const ui::Label*>(&nome_)) return rt::Trim(rotulo->Caption()).empty();
    return true;
}

bool CodigoComNome::Procura() {
    const std::string digitado = codigo_.Text();
    const bool achou = busca_ && busca_();
    // Refused, the code stays to be looked up while the box keeps it; a
    // screen that wrote something else there (emptied it, or "0") has
    // dropped the code typed.
    pendente_ = !achou && !rt::Trim(digitado).empty() && codigo_.Text() == digitado;
    return achou;
}

bool CodigoComNome::Confirmado() {
    if (!pendente_ || rt::Trim(codigo_.Text()).empty()) return true;
    bool achou = false;
    {
        struct Passo {
            bool& marca;
            bool antes;
            ~Passo() { marca = antes; }
        } passo{antesDoPasso_, std::exchange(antesDoPasso_, true)};
        achou = Procura();
    }
    if (achou) return true;
    if (!semCadastro_.empty()) cErros().Alerta(semCadastro_, 48);
    if (codigo_.CanTakeFocus()) codigo_.SetFocus();
    return false;
}

bool CodigoComNome::Devolvido(const std::string& codigo) {
    // A dialog left without a save hands back its empty registration, key 0.
    if (Forma(codigo).empty()) return false;
    codigo_.SetText(codigo);
    // Whatever the box held before, the code handed back is one to look up.
    pendente_ = true;
    limpaNome_();
    return Confirmado();
}

bool CodigoComNome::Informado(const std::string& falta) {
    if (!SemCodigo()) return Confirmado();
    cErros().Alerta(falta, 48);
    if (codigo_.CanTakeFocus()) codigo_.SetFocus();
    return false;
}

bool CodigoComNome::SemCodigo() const { return Forma(codigo_.Text()).empty(); }

bool CodigoComNome::Nomeia(const std::string& codigo) const { return Forma(codigo_.Text()) == Forma(codigo); }

void CodigoComNome::Esquece() {
    pendente_ = !rt::Trim(codigo_.Text()).empty();
    if (pendente_) limpaNome_();
}
