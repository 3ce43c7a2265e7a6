#include <screens/registration/consultas/consulta_marca.h>

#include <controllers/cadastros/cCtrlCadastroMarca.h>
#include <domain/produtos/cDPMarca.h>

#include <rt/Convert.h>

consulta_marca::consulta_marca()
    : cTelaConsultaCriterio("consulta_marca", "Consulta de Marca",
                            {.campos = {"Código", "Descrição"},
                             .campoPadrao = 1,
                             .criteriosCodigo = {"Igual", "Maior", "Menor"},
                             .criteriosTexto = {"Contém", "Igual", "Inicia", "Termina"},
                             .selecionaCriterio = true,
                             .campoMoveFoco = false,
                             .esc = true,
                             .colunas = {{"Código", 1000}, {"Descrição", 7000}, {"Inativo", 2000}}}) {
    ui::WindowLook janela = Window();
    janela.startUpPosition = 1;
    SetWindow(janela);
    fraBuscar.SetCaption("Buscar");
    chk_inativo.SetCaption("Inativo");
}

consulta_marca::~consulta_marca() = default;

std::shared_ptr<rt::Collection> consulta_marca::Busca(std::string& campo, std::string& criterio, std::string& condicao) {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlCadastroMarca>();
    std::string status = chk_inativo.Value() == ui::vbChecked ? "1" : "0";
    return ctrl_->ObterMarcas(campo, criterio, condicao, status);
}

std::vector<std::string> consulta_marca::Linha(const rt::Object& objeto) const {
    const auto& m = dynamic_cast<const cDPMarca&>(objeto);
    return {std::to_string(m.Codigo), m.Descricao, m.Inativo == 1 ? "Inativo" : "Ativo"};
}

void consulta_marca::Sair() {
    int linha = 0;
    if (LinhaComCodigo(linha)) {
        lngCodigoSelecionado = rt::CLng(rt::Variant(ufgListagem.CellText(linha, 0)));
        strDescricaoSelecionada = ufgListagem.CellText(linha, 1);
        lngStatusInativo = chk_inativo.Value() == ui::vbChecked ? 1 : 0;
    }
    Unload();
}
