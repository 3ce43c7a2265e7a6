#include <reports/frm_central_relatorios.h>

#include <screens/registration/consultas/cTelaConsultaFamilia.h>

#include <map>
#include <utility>

namespace {

std::map<std::string, frm_central_relatorios::Criacao, std::less<>>& Telas() {
    static std::map<std::string, frm_central_relatorios::Criacao, std::less<>> telas;
    return telas;
}

// The family buttons: row, column, caption and the filter screen each opens.
struct Botao {
    ui::CommandButton frm_central_relatorios::*botao;
    int linha, coluna;
    const char* legenda;
    const char* tela;
};

const Botao kBotoes[] = {
    {&frm_central_relatorios::ubVendas, 0, 0, "Vendas", "frm_relatorios_vendas"},
    {&frm_central_relatorios::ubCompras, 0, 1, "Compras", "frm_relatorios_compras"},
    {&frm_central_relatorios::ubFinanceiro, 0, 2, "Financeiro", "frm_relatorios_financeiro"},
    {&frm_central_relatorios::ubFluxoCaixa, 0, 3, "Fluxo de Caixa", "frm_relatorios_fluxo_caixa"},
    {&frm_central_relatorios::ubEstoque, 1, 0, "Estoque", "frm_relatorios_estoque"},
    {&frm_central_relatorios::ubMetas, 1, 1, "Metas", "frm_relatorios_metas"},
    {&frm_central_relatorios::ubServicos, 1, 2, "Serviços", "frm_relatorios_servico"},
};

} // namespace

frm_central_relatorios::Familia::Familia(std::string tela, Criacao cria) : tela_(std::move(tela)) {
    auto& telas = Telas();
    if (auto it = telas.find(tela_); it != telas.end()) anterior_ = std::move(it->second);
    telas[tela_] = std::move(cria);
}

frm_central_relatorios::Familia::~Familia() {
    if (anterior_)
        Telas()[tela_] = std::move(anterior_);
    else
        Telas().erase(tela_);
}

frm_central_relatorios::frm_central_relatorios() : Form("frm_central_relatorios", "Gastiq") {
    SetCaption("Central de Relatórios");
    ui::WindowLook look;
    look.borderStyle = 0;
    look.controlBox = look.minButton = look.maxButton = false;
    look.showInTaskbar = false;
    look.startUpPosition = 2;
    SetWindow(look);
    // Twips: four large buttons a row, under the group's header and the
    // close button, which stands inside the group under its top line.
    const int largura = 2100, altura = 1500, margem = 240, topo = 720;
    Move(0, 0, 2 * margem + 4 * largura + 3 * 120, topo + 2 * altura + 120 + margem);
    ugbPainelPrincipal.SetCaption("Central de Relatórios");
    ugbPainelPrincipal.Move(0, 0, Width(), Height());
    // The group frames the whole window, the platform's margin included.
    ugbPainelPrincipal.SetSpansWidth(true);
    ugbPainelPrincipal.SetSpansHeight(true);
    ubFechar.SetCaption("X");
    ubFechar.Move(Width() - 480, 300, 360, 360);
    ubFechar.Click = [this] { Unload(); };
    for (const Botao& b : kBotoes) {
        ui::CommandButton& botao = this->*(b.botao);
        botao.SetCaption(b.legenda);
        botao.SetPicture("RELATORIO");
        botao.Move(margem + b.coluna * (largura + 120), topo + b.linha * (altura + 120), largura, altura);
        botao.Click = [this, tela = b.tela] { Abre(tela); };
    }
}

void frm_central_relatorios::Abre(const char* tela) {
    auto it = Telas().find(tela);
    if (it == Telas().end()) {
        cTelaConsultaFamilia::TelaIndisponivel(tela);
        return;
    }
    // No reference is kept: the open-forms registry holds the screen while it is loaded.
    std::shared_ptr<ui::Form> nova = it->second();
    nova->Show(ui::Modality::Modeless);
}
