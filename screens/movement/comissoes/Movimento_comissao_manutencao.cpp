#include <screens/movement/comissoes/Movimento_comissao_manutencao.h>

#include <screens/movement/TelasMovimento.h>
#include <screens/movement/comissoes/GradeParticipantesComissao.h>
#include <screens/registration/frame/NumeroNaCaixa.h>
#include <screens/registration/frame/cTelaComissao.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <controllers/NumeroDigitado.h>
#include <controllers/comissoes/cCtrlCadastroComissao.h>
#include <controllers/comissoes/cCtrlMovimentoComissao.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <domain/comissao/cDPComissaoGrupoParticipante.h>
#include <domain/comissao/cDPComissaoParticipante.h>
#include <domain/comissao/cDPMovimentoComissao.h>
#include <domain/comissao/cDPMovimentoComissaoParticipante.h>
#include <domain/documentos/cDPVendaItem.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsulta.h>

#include <rt/Convert.h>
#include <rt/Date.h>
#include <rt/Decimal.h>
#include <rt/Error.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <initializer_list>
#include <vector>

HOLVEX_REGISTRA_TELA(Movimento_comissao_manutencao);

using namespace grade_comissao;

namespace {

// A text of the screen's boxes or grid read as a Brazilian writes it: the
// typed ones were read by name on their way in, so here a text that is
// none (an empty box included) raises 13.
rt::Decimal LidoDaComissao(const std::string& texto) {
    const auto lido = numero_digitado::Le(texto, numero_digitado::ValorComSinal("Valor"));
    if (!lido.Aceita()) rt::Raise(rt::errnum::TypeMismatch, lido.recusa);
    return *lido.valor;
}
double Numero(const std::string& texto) { return LidoDaComissao(texto).ToDouble(); }
rt::Currency Moeda(const std::string& texto) { return LidoDaComissao(texto).ToCurrency(); }
bool EhNumero(const std::string& texto) {
    return numero_digitado::Le(texto, numero_digitado::ValorComSinal("Valor")).Aceita();
}

numero_digitado::Campo CampoPercComissao() { return numero_digitado::Percentual("Perc. Comissão"); }
numero_digitado::Campo CampoValorComissao() { return numero_digitado::Valor("Valor Comissão"); }
numero_digitado::Campo CampoParticipacaoComissao() { return numero_digitado::Percentual("% Participação"); }

}  // namespace

Movimento_comissao_manutencao::Movimento_comissao_manutencao() {
    SetKeyPreview(true);
    mdl_migrado::JanelaFixaCentrada(*this, 3);
    Move(0, 0, 10200, 8040);
    for (ui::Control* c : Controls()) c->SetLibrary(ui::ControlLibrary::Suite);

    lblTitulo.SetCaption("Manutenção das comissões");
    lblTitulo.SetFontBold(true);
    lblTitulo.SetFontSize(12);
    lblTitulo.Move(120, 60, 9800, 375);
    ugbDados.Move(120, 480, 9840, 2460);

    auto rotulo = [](ui::Label& l, const char* legenda, int x, int y, int largura) {
        l.SetCaption(legenda);
        l.Move(x, y, largura, 255);
    };
    rotulo(lblNotaFiscal, "Nota Fiscal", 120, 120, 1400);
    utxtNotaFiscal.Move(120, 360, 1400, 315);
    rotulo(lblDataEmissao, "Início", 1640, 120, 1400);
    udpDataEmissao.Move(1640, 360, 1400, 315);
    rotulo(lblGrupoParticipante, "Grupo de participante", 3160, 120, 4000);
    utxtIdGrupoParticipante.Move(3160, 360, 900, 315);
    utxtNomeGrupoParticipante.Move(4120, 360, 5560, 315);
    rotulo(lblProduto, "Produto", 120, 840, 4000);
    utxtCodigoProduto.Move(120, 1080, 1400, 315);
    utxtNomeProduto.Move(1580, 1080, 6700, 315);
    rotulo(lblUnidade, "Unidade", 8400, 840, 1280);
    utxtUnidade.Move(8400, 1080, 1280, 315);
    rotulo(lblValorUnitario, "Valor Unitário", 120, 1560, 1800);
    utxtValorUnitario.Move(120, 1800, 1800, 315);
    rotulo(lblQuantidade, "Quantidade", 2040, 1560, 1800);
    utxtQuantidade.Move(2040, 1800, 1800, 315);
    rotulo(lblValorTotal, "ValorTotal", 3960, 1560, 1800);
    utxtValorTotal.Move(3960, 1800, 1800, 315);
    rotulo(lblPercComissao, "Perc. Comissão", 5880, 1560, 1800);
    utxtPercComissao.Move(5880, 1800, 1800, 315);
    rotulo(lblValorComissao, "Valor Comissão", 7800, 1560, 1880);
    utxtValorComissao.Move(7800, 1800, 1880, 315);

    ugbParticipantes.Move(120, 3000, 9840, 4020);
    rotulo(lblParticipante, "Participante", 120, 120, 4000);
    utxtIdParticipante.Move(120, 360, 900, 315);
    utxtNomeParticipante.Move(1080, 360, 5400, 315);
    rotulo(lblPercentualParticipacao, "% Participação", 6600, 120, 2000);
    utxtPercentualParticipacao.Move(6600, 360, 2000, 315);
    ubtAdicionarDefinicao.SetCaption("+");
    ubtAdicionarDefinicao.SetToolTipText("Adicionar a definição na grade...");
    ubtAdicionarDefinicao.SetTag("Adição de Definição");
    ubtAdicionarDefinicao.Move(8760, 345, 480, 345);
    uGradeParticipantes.Move(120, 840, 9600, 3060);
    Prepara(uGradeParticipantes, true);

    for (ui::TextBox* t : {&utxtNotaFiscal, &utxtIdGrupoParticipante, &utxtValorUnitario, &utxtQuantidade,
                           &utxtValorTotal, &utxtPercComissao, &utxtValorComissao, &utxtIdParticipante,
                           &utxtPercentualParticipacao})
        t->SetAlignment(ui::Alignment::Right);
    for (ui::TextBox* t : {&utxtValorUnitario, &utxtQuantidade, &utxtValorTotal, &utxtPercComissao,
                           &utxtValorComissao, &utxtPercentualParticipacao})
        t->SetMaskType(ui::TextMaskType::Numeric);
    utxtValorUnitario.SetEnabled(false);

    ugbPainel.Move(120, 7080, 9840, 600);
    ubSalvar.SetCaption("Salvar");
    ubSalvar.Move(6960, 75, 1320, 300);
    lblF1.SetCaption("F1");
    lblF1.Move(6960, 375, 1320, 195);
    ubtSair.SetCaption("Sair");
    ubtSair.Move(8400, 75, 1320, 300);
    lblF2.SetCaption("F2");
    lblF2.Move(8400, 375, 1320, 195);
    for (ui::Label* l : {&lblF1, &lblF2}) l->SetAlignment(ui::Alignment::Center);

    ubSalvar.Click = [this] { Salvar(); };
    ubtSair.Click = [this] { Unload(); };
    ubtAdicionarDefinicao.Click = [this] { AdicionarItemComissaoParticipante(); };
    teclas_.Bind(ui::vbKeyF1, ubSalvar, [this] { Salvar(); }).Bind(ui::vbKeyF2, ubtSair, [this] { Unload(); });

    auto aoEnter = [this](ui::TextBox& caixa, const char* rotina, CodigoComNome& codigo) {
        caixa.KeyPress = [this, rotina, &codigo](int& KeyAscii) {
            if (KeyAscii != ui::vbKeyReturn) return;
            ProtegeChamada(Origem(rotina), [&] { codigo.Procura(); });
        };
    };
    aoEnter(utxtIdGrupoParticipante, "utxtIdGrupoParticipante_KeyPress", grupo_);
    aoEnter(utxtIdParticipante, "utxtIdParticipante_KeyPress", participante_);
    for (ui::TextBox* caixa : {&utxtPercComissao, &utxtValorComissao})
        caixa->KeyPress = [this](int& KeyAscii) {
            if (KeyAscii != ui::vbKeyReturn) return;
            ProtegeChamada(Origem("RecalcularComissaoParticipantes"), [&] {
                if (!numero_caixa::Le(utxtPercComissao, CampoPercComissao()).Aceita()) return;
                if (EhNumero(utxtValorTotal.Text())) RecalcularComissaoParticipantes();
            });
        };
    uGradeParticipantes.KeyDown = [this](int& KeyCode, int) {
        if (KeyCode != ui::vbKeyDelete) return;
        KeyCode = 0;
        ExcluirParticipante(uGradeParticipantes.SelectedRow());
    };
    uGradeParticipantes.AfterEdit = [this](int linha, int coluna, std::string& texto, bool& Cancel) {
        ProtegeChamada(Origem("uGradeParticipantes_AfterEdit"), [&] {
            Cancel = true;
            Cancel = !AposEdicao(linha, coluna, texto);
        });
    };
}

Movimento_comissao_manutencao::~Movimento_comissao_manutencao() = default;

cCtrlMovimentoComissao& Movimento_comissao_manutencao::Ctrl() {
    if (!ctrl_) ctrl_ = std::make_unique<cCtrlMovimentoComissao>();
    return *ctrl_;
}

void Movimento_comissao_manutencao::Form_Activate() {
    if (carregado_) return;
    carregado_ = true;
    PreencherTelaInicial();
}

void Movimento_comissao_manutencao::Form_KeyDown(int& KeyCode, int Shift) {
    ProtegeChamada(Origem("Form_KeyDown"), [&] {
        if (teclas_.Handle(KeyCode, Shift)) KeyCode = 0;
    });
}

// Enter, Down and Esc walk the fields; in the grid Down and Enter stay
// with the grid (its rows).
void Movimento_comissao_manutencao::Form_KeyUp(int& KeyCode, int Shift) {
    ProtegeChamada(Origem("Form_KeyUp"), [&] {
        if (ActiveControl() == &uGradeParticipantes) return;
        mdl_migrado::MudarFocoComponente(*this, KeyCode, Shift);
    });
}

void Movimento_comissao_manutencao::Form_Unload(int&) {
    carregado_ = false;
    ctrl_.reset();
}

void Movimento_comissao_manutencao::PreencherTelaInicial() {
    ProtegeChamada(Origem("PreencherTelaInicial"), [&] {
        if (!DPItem) DPItem = std::make_shared<cDPVendaItem>();
        if (bolAvulso) {
            lblProduto.SetCaption("Descrição do movimento");
            utxtNotaFiscal.SetText(std::to_string(DPItem->NotaFiscal));
            udpDataEmissao.SetValue(rt::Variant(rt::Today()));
            for (ui::TextBox* t : {&utxtIdGrupoParticipante, &utxtNomeGrupoParticipante, &utxtCodigoProduto,
                                   &utxtNomeProduto, &utxtUnidade})
                t->SetText("");
            for (ui::TextBox* t :
                 {&utxtQuantidade, &utxtValorUnitario, &utxtValorTotal, &utxtValorComissao, &utxtPercComissao})
                t->SetText("0");
            movimento_ = std::make_shared<cDPMovimentoComissao>();
        } else {
            lblProduto.SetCaption("Produto");
            movimento_ = DPItem->DPMovimentoComissao();
            utxtNotaFiscal.SetText(std::to_string(DPItem->NotaFiscal));
            udpDataEmissao.SetValue(rt::Variant(DPItem->DataEmissao));
            utxtIdGrupoParticipante.SetText(std::to_string(movimento_->GrupoParticipante()->Identificador));
            utxtNomeGrupoParticipante.SetText(movimento_->GrupoParticipante()->NomeGrupoParticipante);
            utxtCodigoProduto.SetText(DPItem->CodigoProduto);
            utxtNomeProduto.SetText(DPItem->DescricaoProduto);
            utxtUnidade.SetText(DPItem->Unidade);
            utxtQuantidade.SetText(Texto(DPItem->Quantidade));
            utxtValorUnitario.SetText(Texto(DPItem->ValorUnitario));
            utxtValorTotal.SetText(Texto(DPItem->Total));
            utxtValorComissao.SetText(Texto(movimento_->ValorComissao.ToDouble()));
            utxtPercComissao.SetText(Texto(movimento_->PercentualComissao.ToDouble()));
            PreencherGradeParticipantes(*movimento_->ColecaoComissaoParticipante());
        }
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &utxtNotaFiscal, &udpDataEmissao, &utxtIdGrupoParticipante, &utxtNomeGrupoParticipante,
                 &utxtCodigoProduto, &utxtNomeProduto, &utxtUnidade, &utxtQuantidade, &utxtValorTotal,
                 &utxtValorComissao, &utxtPercComissao})
            c->SetEnabled(bolAvulso);
    });
}

void Movimento_comissao_manutencao::PreencherGradeParticipantes(const rt::Collection& partes) {
    ProtegeChamada(Origem("PreencherGradeParticipantes"), [&] { Preenche(uGradeParticipantes, partes); });
}

bool Movimento_comissao_manutencao::PreencherGrupoParticipante() {
    return ProtegeChamada(Origem("PreencherGrupoParticipante"), false, [&] {
        auto codigo = cTelaComissao::CodigoDaCaixa(utxtIdGrupoParticipante, "Grupo de participante");
        if (!codigo) return false;
        auto escolhido = cCtrlCadastroComissao().ConsultarGrupoParticipante(*codigo);
        if (!escolhido || !EhNumero(escolhido->Codigo) || Numero(escolhido->Codigo) <= 0) return false;
        utxtIdGrupoParticipante.SetText(escolhido->Codigo);
        utxtNomeGrupoParticipante.SetText(escolhido->Descricao);
        return true;
    });
}

bool Movimento_comissao_manutencao::ConsultarVendedor() {
    const std::string origem = Origem("ConsultarVendedor");
    return cTelaComissao::ConsultarVendedorDaCaixa(utxtIdParticipante, utxtNomeParticipante, "Participante",
                                                   origem.c_str());
}

bool Movimento_comissao_manutencao::ValidarAdicaoParticipante() {
    return ProtegeChamada(Origem("ValidarAdicaoParticipante"), false, [&] {
        auto recusa = [](const char* texto) {
            cErros().Alerta(texto, 48);
            return false;
        };
        if (!EhNumero(utxtIdParticipante.Text()) || Numero(utxtIdParticipante.Text()) == 0)
            return recusa("Participante inválido!");
        const auto participacao = numero_caixa::Le(utxtPercentualParticipacao, CampoParticipacaoComissao());
        if (!participacao.Aceita()) return false;
        if (participacao.valor->IsZero()) return recusa("Percentual de participação inválido!");
        const auto comissao = numero_caixa::Le(utxtValorComissao, CampoValorComissao());
        if (!comissao.Aceita()) return false;
        if (comissao.valor->IsZero()) return recusa("Valor da comissão inválido!");
        return true;
    });
}

void Movimento_comissao_manutencao::AdicionarItemComissaoParticipante() {
    ProtegeChamada(Origem("AdicionarItemComissaoParticipante"), [&] {
        if (!ValidarAdicaoParticipante() || !participante_.Confirmado()) return;
        const double valor = Numero(utxtPercentualParticipacao.Text()) * Numero(utxtValorComissao.Text()) / 100.0;
        uGradeParticipantes.SetRedraw(false);
        uGradeParticipantes.AddRow({"", rt::Trim(utxtIdParticipante.Text()), utxtNomeParticipante.Text(),
                                    utxtPercentualParticipacao.Text(), Texto(valor), "0",
                                    std::to_string(uGradeParticipantes.DataRowCount() + 1)});
        uGradeParticipantes.SetRedraw(true);
        uGradeParticipantes.Refresh();
    });
}

bool Movimento_comissao_manutencao::AposEdicao(int linha, int coluna, const std::string& texto) {
    if (coluna != kPercentual) return true;
    const auto lido = numero_caixa::Le(uGradeParticipantes, texto,
                                       numero_digitado::Percentual(uGradeParticipantes.ColumnHeader(kPercentual)));
    if (!lido.Aceita()) return false;
    const auto comissao = numero_caixa::Le(utxtValorComissao, CampoValorComissao());
    if (!comissao.Aceita()) return false;
    const double valor = lido.valor->ToDouble() * comissao.valor->ToDouble() / 100.0;
    uGradeParticipantes.SetCellText(linha, kValor, Texto(valor));
    return true;
}

void Movimento_comissao_manutencao::RecalcularComissaoParticipantes() {
    ProtegeChamada(Origem("RecalcularComissaoParticipantes"), [&] {
        const double comissao = Numero(utxtPercComissao.Text()) * Numero(utxtValorTotal.Text()) / 100.0;
        utxtValorComissao.SetText(Texto(comissao));
        const int base = uGradeParticipantes.RowBase();
        for (int i = 0; i < uGradeParticipantes.DataRowCount(); ++i)
            uGradeParticipantes.SetCellText(
                base + i, kValor, Texto(Numero(uGradeParticipantes.CellText(base + i, kPercentual)) * comissao / 100.0));
    });
}

void Movimento_comissao_manutencao::ExcluirParticipante(int linha) {
    ProtegeChamada(Origem("uGradeParticipantes_KeyDown"), [&] {
        if (!uGradeParticipantes.IsDataRow(linha)) return;
        const std::string chave = rt::Trim(uGradeParticipantes.CellText(linha, kIdMovComPart));
        if (EhNumero(chave) && Numero(chave) > 0) {
            if (cErros().Confirma("Excluir comissão desse participante?", 0, true) != 6) return;
            int32_t id = rt::CLng(rt::Variant(chave));
            auto r = Ctrl().ExcluirMovimentoComissaoParticipante(id);
            if (!r || !r->Resultado) return;
        }
        uGradeParticipantes.RemoveRow(linha);
    });
}

void Movimento_comissao_manutencao::RepartirComissao() {
    const int base = uGradeParticipantes.RowBase();
    const int linhas = uGradeParticipantes.DataRowCount();
    if (linhas == 0) return;
    std::vector<rt::Currency> percentuais;
    rt::Currency soma;
    for (int i = 0; i < linhas; ++i) {
        percentuais.push_back(Moeda(uGradeParticipantes.CellText(base + i, kPercentual)));
        soma += percentuais.back();
    }
    if (soma != rt::Currency(100)) return;
    const auto valores = comissao_participantes::ValoresDasPartes(Moeda(utxtValorComissao.Text()), percentuais);
    for (int i = 0; i < linhas; ++i)
        uGradeParticipantes.SetCellText(base + i, kValor, Texto(valores[static_cast<size_t>(i)].ToDouble()));
}

bool Movimento_comissao_manutencao::ValidarSomaDasParticipacoes() {
    return ProtegeChamada(Origem("ValidarSomaDasParticipacoes"), false, [&] {
        auto recusa = [](const char* texto) {
            cErros().Alerta(texto, 48);
            return false;
        };
        const int base = uGradeParticipantes.RowBase();
        const int linhas = uGradeParticipantes.DataRowCount();
        if (linhas == 0) return recusa("Deve haver ao menos um participante na comissão da venda!");
        rt::Currency percentuais, valores;
        for (int i = 0; i < linhas; ++i) {
            percentuais += Moeda(uGradeParticipantes.CellText(base + i, kPercentual));
            valores += Moeda(uGradeParticipantes.CellText(base + i, kValor));
        }
        if (percentuais != rt::Currency(100))
            return recusa("A soma dos percentuais de participação deve ser igual a 100!");
        if (valores != Moeda(utxtValorComissao.Text()))
            return recusa("A soma da comissão dos participantes deve ser igual a comissão do produto!");
        return true;
    });
}

bool Movimento_comissao_manutencao::ValidarCamposParaComissaoAvulsa() {
    return ProtegeChamada(Origem("ValidarCamposParaComissaoAvulsa"), false, [&] {
        auto recusa = [](const char* texto, ui::Control& campo) {
            cErros().Alerta(texto, 48);
            if (campo.Enabled()) campo.SetFocus();
            return false;
        };
        if (!EhNumero(utxtIdGrupoParticipante.Text()))
            return recusa("Você não informou o grupo de participantes!", utxtIdGrupoParticipante);
        if (rt::Trim(utxtNomeProduto.Text()).empty())
            return recusa("Você não informou uma descrição para o lançamento!", utxtNomeProduto);
        return true;
    });
}

void Movimento_comissao_manutencao::AtualizarObjetoComDadosDaTela() {
    movimento_->ValorVenda = Moeda(utxtValorTotal.Text());
    movimento_->PercentualComissao = Moeda(utxtPercComissao.Text());
    movimento_->ValorComissao = Moeda(utxtValorComissao.Text());
    if (bolAvulso) {
        movimento_->TipoMovimento = 3;
        movimento_->GrupoParticipante()->Identificador = rt::CLng(rt::Variant(rt::Trim(utxtIdGrupoParticipante.Text())));
        movimento_->DataMovimento = rt::CDate(udpDataEmissao.Value());
        // An adjustment belongs to the store that makes it.
        if (movimento_->IdEmpresa <= 0) {
            auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
            auto empresa = utilitarios ? utilitarios->CarregaDominioProblemaEmpresa() : nullptr;
            if (empresa) movimento_->IdEmpresa = empresa->Codigo;
        }
    }
    movimento_->ColecaoComissaoParticipante(ObterColecaoDaGrade());
}

std::shared_ptr<rt::Collection> Movimento_comissao_manutencao::ObterColecaoDaGrade() {
    auto colecao = std::make_shared<rt::Collection>();
    const int base = uGradeParticipantes.RowBase();
    for (int i = 0; i < uGradeParticipantes.DataRowCount(); ++i) {
        const int l = base + i;
        auto parte = std::make_shared<cDPMovimentoComissaoParticipante>();
        parte->Participante()->Identificador = rt::CLng(rt::Variant(rt::Trim(uGradeParticipantes.CellText(l, kId))));
        parte->Participante()->NomeParticipante = uGradeParticipantes.CellText(l, kParticipante);
        parte->PercentualParticipacao = Moeda(uGradeParticipantes.CellText(l, kPercentual));
        parte->ValorComissaoParticipante = Moeda(uGradeParticipantes.CellText(l, kValor));
        parte->Identificador = rt::CLng(rt::Variant(rt::Trim(uGradeParticipantes.CellText(l, kIdMovComPart))));
        colecao->Add(rt::Variant(rt::ObjectPtr(parte)), rt::Variant(std::to_string(i + 1)));
    }
    return colecao;
}

void Movimento_comissao_manutencao::Salvar() {
    ProtegeChamada(Origem("Salvar"), [&] {
        // Refused, nothing is split nor stored.
        if (!numero_caixa::Le(utxtPercComissao, CampoPercComissao()).Aceita()) return;
        if (!numero_caixa::Le(utxtValorComissao, CampoValorComissao()).Aceita()) return;
        RepartirComissao();
        if (!ValidarSomaDasParticipacoes()) return;
        if (bolAvulso && (!ValidarCamposParaComissaoAvulsa() || !grupo_.Confirmado())) return;
        AtualizarObjetoComDadosDaTela();
        auto r = Ctrl().SalvarMovimentoComissaoCompleto(movimento_);
        if (r && r->Resultado) {
            cErros().Alerta("Movimento comissão atualizado com sucesso!", 64);
            PreencherTelaInicial();
        } else {
            cErros().Alerta(r ? r->Mensagem : std::string(), 48);
        }
    });
}
