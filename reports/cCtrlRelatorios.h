#pragma once
// The filter picker of the report-centre screens: it fills the screen's
// "Pesquisar por", "Campo" and "Critério" combos, turns the rows a lookup
// found into lines of the screen's filter list ("Cliente: 15 -|- NOME") and
// codes in one filter collection per kind, recognises a line again when the
// user deletes it, and clears everything on request. The document printout
// controllers use only its company and its error reporter.
//
//     picker.cbPesquisa = &cboPesquisa; ... picker.lblPesquisa = &lstFiltros;
//     eRelatorio r = eRelatorio::AnaliseVendas;
//     picker.PreenchePesquisa(r); picker.DefinirPesquisa(); picker.LimparColecao();
//     picker.PreencherList(linhas);            // rows of cCtrlConsultasCadastros.ObterCadastros
//     pedido.colClientes = picker.colFiltroCliente();
//
// Every operation traps its errors ("cCtrlRelatorios - <operation>") and
// ends; nothing reaches the screen.
//
// Observation and value lines leave their collections too when deleted:
// both collections hold one stored form, the one a deleted line is looked up
// in (an observation as its text; a value with its points removed and its
// commas made points, "1.234,50" as "1234.50").

#include <core/Enumeracoes.h>
#include <domain/Propriedades.h>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cDPEmpresas;
class cDPParametrosSistema;
class cErros;

namespace ui {
class ListBox;
class SuiteComboBox;
class TextBox;
} // namespace ui

class cCtrlRelatorios : public rt::Object {
public:
    // Loads the logged-in company and the store's system parameters; a
    // failure is reported and leaves them unset.
    cCtrlRelatorios();
    ~cCtrlRelatorios() override;

    prop::CriadoNaLeitura<cErros> Mensageiro;
    // cDPCampoConsultaCadastros of the current kind, in the field combo's order.
    prop::CriadoNaLeitura<rt::Collection> CamposConsulta;
    std::shared_ptr<cDPEmpresas> dpEmpresa;
    std::shared_ptr<cDPParametrosSistema> dpParametros;
    // 0 until a search caption is recognised.
    eConsultaCadastro eConsulta{};

    // The screen's controls, never owned.
    ui::SuiteComboBox* cbPesquisa = nullptr;
    ui::SuiteComboBox* cbCampo = nullptr;
    ui::SuiteComboBox* cbCriterio = nullptr;
    ui::TextBox* txtCondicao = nullptr;
    ui::ListBox* lblPesquisa = nullptr;

    // The chosen codes (32-bit integers) or texts per kind, in the order
    // added; each created empty when first read.
    prop::CriadoNaLeitura<rt::Collection> colFiltroCliente;
    prop::CriadoNaLeitura<rt::Collection> colFiltroVendedor;
    prop::CriadoNaLeitura<rt::Collection> colFiltroDocumento;
    prop::CriadoNaLeitura<rt::Collection> colFiltroCidade;
    prop::CriadoNaLeitura<rt::Collection> colFiltroPortador;
    prop::CriadoNaLeitura<rt::Collection> colFiltroUsuario;
    prop::CriadoNaLeitura<rt::Collection> colFiltroRegiao;
    prop::CriadoNaLeitura<rt::Collection> colFiltroConvenio;
    prop::CriadoNaLeitura<rt::Collection> colFiltroDescricao;
    prop::CriadoNaLeitura<rt::Collection> colFiltroNota;
    prop::CriadoNaLeitura<rt::Collection> colFiltroValor;
    prop::CriadoNaLeitura<rt::Collection> colFiltroFornecedor;
    prop::CriadoNaLeitura<rt::Collection> colFiltroCentroCusto;  // texts
    prop::CriadoNaLeitura<rt::Collection> colFiltroContaContabil;  // texts
    prop::CriadoNaLeitura<rt::Collection> colFiltroMarca;
    prop::CriadoNaLeitura<rt::Collection> colFiltroProduto;  // texts
    prop::CriadoNaLeitura<rt::Collection> colFiltroGrupoProduto;  // texts
    prop::CriadoNaLeitura<rt::Collection> colFiltroGrupoCliente;
    prop::CriadoNaLeitura<rt::Collection> colFiltroEstado;  // never filled nor cleared here
    prop::CriadoNaLeitura<rt::Collection> colFiltroEnderecoEstoque;

    // Lets go of the screen's controls.
    void LimparCamposPesquisa();
    // The search kinds the report offers, the first chosen; none for the
    // kinds without a search.
    void PreenchePesquisa(eRelatorio& relatorio);
    // The fields of CamposConsulta, each with its position (from 1) as item data.
    void PreencherComboCampo();
    // The criteria of the chosen field's type ("Valor" compares by equality only).
    void PreencherComboCriterio();
    // The kind of the search caption (kept when none matches), its fields
    // asked of the lookup controller, the field combo filled.
    void DefinirPesquisa();
    // The rows a lookup found, as lines and codes of the current kind.
    void PreencherList(std::shared_ptr<rt::Collection>& colCadastros);
    // The kinds searched by the typed condition alone disable the field and
    // criterion combos (True); the others enable them.
    bool VerificarPesquisa();
    // Every filter collection but colFiltroEstado let go, to be made empty
    // again on the next read.
    void LimparColecao();
    // The code of a deleted list line out of its kind's collection.
    void ExcluirFiltro(std::string& strItem);

    // The picker's kinds, one row each (in the .cpp).
    struct Tipo;

private:
    void PreencheTipo(const Tipo& tipo, const std::shared_ptr<rt::Collection>& linhas);
    bool VerificarExistenciaColecao(const std::string& linha);
    int32_t VerificarExistencia(const std::string& codigo, const rt::Collection& colecao);
    void ExcluirItemColecao(const std::string& prefixo, const std::string& linha, rt::Collection& colecao);
    prop::CriadoNaLeitura<rt::Collection>& Colecao(const Tipo& tipo);
};
