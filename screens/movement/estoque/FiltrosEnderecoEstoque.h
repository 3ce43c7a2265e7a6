#pragma once
// The three filters of the stock-address screens (product group, product,
// stock address), each a code box with its read-only description: Enter
// looks the typed code up ("Cadastro não encontrado!" and both boxes
// emptied when nothing has it) or, in an empty box, opens that kind's
// lookup; leaving an emptied box empties its description. The filters are
// the codes as they stand, looked up or not.
//
//     FiltrosEnderecoEstoque filtros_{"frm_x", utxtCodigoGrupoProduto, utxtDescricaoGrupoProduto,
//                                     utxtCodigoProduto, utxtDescricaoProduto, utxtCodigoEnderecoEstoque,
//                                     utxtDescricaoEnderecoEstoque, [this]() -> ConsultasEnderecoEstoque& {
//                                         return Controlador(); }};

#include <ui/Controls.h>

#include <functional>
#include <memory>
#include <string>

class ConsultasEnderecoEstoque;
class cDPFiltrosEnderecoEstoque;

class FiltrosEnderecoEstoque {
public:
    using Consultas = std::function<ConsultasEnderecoEstoque&()>;

    // tela: the screen's name, the start of the error origins.
    FiltrosEnderecoEstoque(std::string tela, ui::TextBox& codigoGrupo, ui::TextBox& descricaoGrupo,
                           ui::TextBox& codigoProduto, ui::TextBox& descricaoProduto, ui::TextBox& codigoEndereco,
                           ui::TextBox& descricaoEndereco, Consultas consultas);

    void PesquisarGrupoProduto();
    void PesquisarProduto();
    void PesquisarEnderecoEstoque();
    // The group and product codes as typed; the address code only when it
    // is a number (0: every address). A number past the column is named,
    // the focus back on its box, and nothing comes back: the caller stops.
    std::shared_ptr<cDPFiltrosEnderecoEstoque> ObterDPFiltros() const;
    // The release of an Enter whose address box refused what it holds: the
    // screen leaves the focus there instead of moving it on.
    bool FicaAposRecusa(int KeyCode);

private:
    std::string Origem(const char* procedimento) const { return tela_ + " - " + procedimento; }
    // "Cadastro não encontrado!" and both boxes emptied.
    static void NaoEncontrado(ui::TextBox& codigo, ui::TextBox& descricao);

    std::string tela_;
    ui::TextBox &codigoGrupo_, &descricaoGrupo_, &codigoProduto_, &descricaoProduto_, &codigoEndereco_,
        &descricaoEndereco_;
    Consultas consultas_;
    bool recusouNoEnter_ = false;
};
