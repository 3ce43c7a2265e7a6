/*
 * Edits one CNAE code at a time, with lngPKCodigoSelecionado_ tying the actions together.
 * Pesquisar fills it from the lookup, Inserir sets it to -1, and Alterar and Excluir go on only
 * while it is above 0. Salvar sends it with both texts to the controller, and a successful save or
 * delete empties the screen again.
 */
#include <screens/registration/tributacao/frm_cadastro_cnae.h>

#include <controllers/cadastros/cCtrlCadastroCNAE.h>
#include <domain/faturamento/cDPCNAE.h>
#include <domain/resultados/cDPRetorno.h>
#include <screens/registration/consultas/consulta_cnae.h>

frm_cadastro_cnae::frm_cadastro_cnae()
    : cTelaCadastroTeclas("frm_cadastro_cnae", "Cadastro de CNAE", Variante::Habilitacao) {
    lblCodigo.SetCaption("Código");
    lblCodigo.Move(120, 120, 1200, 255);
    utxtCodigo.Move(120, 375, 2000, 315);
    utxtCodigo.SetMaxLength(20);  // what the code column holds
    lblDescricao.SetCaption("Descrição");
    lblDescricao.Move(2280, 120, 1200, 255);
    utxtDescricao.Move(2280, 375, 6600, 315);
    fraBotoes.Move(0, 840, 9000, 780);
    fraBotoes.SetSpansWidth(true);
    Move(0, 0, 9120, 2100);
    for (auto* c : {&utxtCodigo, &utxtDescricao}) c->SetLibrary(ui::ControlLibrary::Suite);
    DeclaraCampos({{&utxtCodigo}, {&utxtDescricao}});
    DeclaraEnter({{&utxtCodigo, &utxtDescricao}});
    DeclaraObrigatorios({{&utxtCodigo, "O Código é obrigatório!"}, {&utxtDescricao, "A Descrição é obrigatória!"}});
    NomeiaAcoes({"Pesquisar", "Inserir", "Alterar", "Excluir", "Cancelar", "SalvarCNAE", "Sair"});
}

// Defined here because the unique_ptr needs the complete controller type to delete it, and the
// header only declares that class.
frm_cadastro_cnae::~frm_cadastro_cnae() = default;

// Built on first use and dropped at unload, so a call after the screen was closed builds a new
// controller.
cCtrlCadastroCNAE& frm_cadastro_cnae::Controlador() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlCadastroCNAE>();
    return *ctrl_;
}

void frm_cadastro_cnae::Form_Unload(int&) { ctrl_.reset(); }

bool frm_cadastro_cnae::SemRegistro() {
    // Both 0 (nothing chosen yet) and -1 (a new code) count as no record.
    if (lngPKCodigoSelecionado_ > 0) return false;
    Avisa("Primeiro busque um CNAE para alterar!");  // the delete says "alterar" too, as it always did
    return true;
}

void frm_cadastro_cnae::Esvazia() {
    lngPKCodigoSelecionado_ = -1;
    LimpaCampos();
}

void frm_cadastro_cnae::Pesquisar() {
    auto& consulta = ui::DefaultInstance<consulta_cnae>();
    consulta.Show(ui::Modality::Modal);
    lngPKCodigoSelecionado_ = consulta.lngPKCodigoSelecionado;
    utxtCodigo.SetText(consulta.strCodigoCNAESelecionado);
    utxtDescricao.SetText(consulta.strDescricaoSelecionada);
}

void frm_cadastro_cnae::Inserir() {
    Esvazia();
    EntraModo(Modo::Edicao);
    utxtCodigo.SetFocus();
}

void frm_cadastro_cnae::Alterar() {
    if (SemRegistro()) return;
    EntraModo(Modo::Edicao);
}

// The key is left alone: after Alterar it still names the record, after Inserir it is still -1.
void frm_cadastro_cnae::Cancelar() { EntraModo(Modo::Navegacao); }

void frm_cadastro_cnae::Salvar() {
    if (FaltaObrigatorio()) return;
    auto cnae = std::make_shared<cDPCNAE>();
    cnae->PKCodigo = lngPKCodigoSelecionado_;
    cnae->CodigoCNAE = utxtCodigo.Text();
    cnae->Descricao = utxtDescricao.Text();
    auto retorno = Controlador().InserirAlterar(cnae);
    if (!retorno) return;
    Avisa(retorno->Mensagem);
    // A refused save keeps the mode, the key and the typed texts, so the user can correct them and
    // save again.
    if (!retorno->Resultado) return;
    Esvazia();
    EntraModo(Modo::Navegacao);
}

void frm_cadastro_cnae::Excluir() {
    if (SemRegistro()) return;
    if (!Confirma("Deseja excluir este registro?")) return;
    auto retorno = Controlador().Excluir(lngPKCodigoSelecionado_);
    if (!retorno) return;
    Avisa(retorno->Mensagem);
    // When the delete is refused the record stays selected and on the screen.
    if (retorno->Resultado) Esvazia();
}
