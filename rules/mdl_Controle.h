#pragma once
// The entities' error handler, their two boxes and the small machine
// helpers. The handler and the boxes are those of the core (cErros), except
// that error 3705 (object already open) is passed over without a report
// and the log row keeps the whole origin.
//
// What the helpers need of the machine (waiting, the screen, windows and
// menus) goes through ServicosControle, which the screen platform or a test
// replaces; the default waits for real and knows no screen.

#include <rt/Error.h>
#include <rt/Variant.h>
#include <ui/Form.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ServicosControle {
public:
    virtual ~ServicosControle() = default;
    virtual void Espera(int32_t milissegundos);
    // Screen size in pixels; raises when there is no screen.
    virtual std::pair<int32_t, int32_t> TamanhoTela();
    // Shows a popup menu at (x, y) of the window and answers the command
    // chosen (0 when dismissed). Kinds: "TEXTO", "DESABILITADO", "SEPARADOR".
    struct ItemMenu {
        std::string texto;
        std::string tipo;
        int32_t comando = 0;
    };
    virtual int32_t MostraMenu(int64_t janela, int32_t x, int32_t y, const std::vector<ItemMenu>& itens);
    // Puts the top-level window of that caption over the rectangle (pixels),
    // on top and shown; false when there is no such window.
    virtual bool PoeJanelaSobre(std::string_view titulo, int32_t esquerda, int32_t topo, int32_t largura,
                                int32_t altura);
    // Waits, letting messages run, until no window of that caption is open.
    virtual void EsperaFechar(std::string_view titulo);
};

// The services in use; the default when none was installed.
ServicosControle& Servicos();
void DefineServicos(std::shared_ptr<ServicosControle> servicos);

namespace mdl_Controle {

double ValidaErros(const rt::Error& erro, std::string_view origem);
void GravaLogInconsistencia(std::string_view complemento, std::string_view origem);

void Alerta(std::string_view texto, int32_t icone = 64);
int16_t Confirma(std::string_view texto, int32_t botaoPadrao = 0, bool comCancelar = false);

std::string NomeDoComputador();
std::string BuscaSistemaOperacional();

// The folder is the system folder when empty.
bool ExisteArquivo(std::string_view nome, std::string_view pasta);
bool ValidaIntegracaoPontoNET();
void AbreAjuda(int32_t topico);
// True when the process runs as a 32-bit process on a 64-bit machine.
bool EhProcesso64Bits();
// One echo to the dotted address, at most 3 hops; raises on a bad address.
bool ExecutarPing(std::string_view endereco);
// True when a running process has that name.
bool ObtemProcessoWindows(std::string_view nome);
// 800x600 1, 1024x768 2, 1280x600 3, 1280x720 4, 1280x768 5, any other 6;
// 0 after a failure.
int16_t BuscaResolucao();
int32_t ExibeMenuPopup(int64_t janela, int32_t x, int32_t y, const std::vector<std::string>& itens);
// Shows the window of that caption over the form and waits until it closes,
// the second form (when given) disabled meanwhile; nothing when no window
// has that caption.
void ExibeTela(const rt::Variant& legenda, const ui::Form& form, ui::Form* desabilitar = nullptr);

// The handler style of the entities' smaller methods: a failure goes to
// ValidaErros with the method's origin and the caller gets its neutral
// value.
template <class R, class F>
R ProtegeEntidade(std::string_view origem, R neutro, F&& corpo) {
    try {
        return static_cast<R>(corpo());
    } catch (const rt::Error& e) {
        ValidaErros(e, origem);
    } catch (const std::exception& e) {
        ValidaErros(rt::Error(rt::errnum::InvalidProcedureCall, e.what()), origem);
    }
    return neutro;
}

} // namespace mdl_Controle
