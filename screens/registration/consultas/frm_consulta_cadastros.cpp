#include <screens/registration/consultas/frm_consulta_cadastros.h>

#include <controllers/consultas/cCtrlConsultasCadastros.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/cadastros/cDPBemImobilizado.h>
#include <domain/cadastros/cDPPais.h>
#include <domain/comissao/cDPComissaoDefinicao.h>
#include <domain/comissao/cDPComissaoFuncaoParticipante.h>
#include <domain/comissao/cDPComissaoGrupoParticipante.h>
#include <domain/comissao/cDPComissaoParticipante.h>
#include <domain/contabil/cDPPlanoConta.h>
#include <domain/faturamento/cDPCadastroTributacao.h>
#include <domain/faturamento/cDPFormaFaturamento.h>
#include <domain/financeiro/cDPCondicaoPagamento.h>
#include <domain/financeiro/cDPTipoDocumento.h>
#include <domain/metas/cDPMetaVendas.h>
#include <domain/pessoas/cDPCadastroRegiao.h>
#include <domain/pessoas/cDPCadastroRotas.h>
#include <domain/pessoas/cDPCidades.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPGrupoPersonalizado.h>
#include <domain/pessoas/cDPGrupoPessoa.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/pessoas/cDPTipoGrupoPersonalizado.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPGrupoApresentacao.h>
#include <domain/produtos/cDPLayoutImportacaoRast.h>
#include <domain/produtos/cDPMarca.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/resultados/cDPCampoConsultaCadastros.h>
#include <domain/resultados/cDPConsultasCadastros.h>

#include <dlg/Dialogs.h>
#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Coluna {
    const char* titulo;
    int largura;
    ui::ColumnKind tipo = ui::ColumnKind::Text;
};

using Celulas = std::vector<std::string>;

// The columns after "Código" of a kind and what one row shows (the code
// first). A kind without a layout keeps only "Código", and a search leaves
// its grid as it was.
struct Leiaute {
    std::vector<Coluna> colunas;
    std::function<Celulas(const rt::ObjectPtr&)> linha;
};

template <class T, class F>
std::function<Celulas(const rt::ObjectPtr&)> Linha(F f) {
    return [f](const rt::ObjectPtr& o) {
        auto dp = std::dynamic_pointer_cast<T>(o);
        return dp ? f(*dp) : Celulas{};
    };
}

std::string Txt(int64_t n) { return std::to_string(n); }

const Leiaute* LeiauteDe(eConsultaCadastro tipo) {
    using e = eConsultaCadastro;
    using K = ui::ColumnKind;
    static const Leiaute descricao10000Grupo{{{"Descrição", 10000}},
                                             Linha<cDPGrupoPessoa>([](const cDPGrupoPessoa& d) {
                                                 return Celulas{Txt(d.Codigo), d.Descricao};
                                             })};
    switch (tipo) {
    case e::ConsultaCliente: {
        static const Leiaute l{{{"Razão Social", 4000},
                                {"Nome Fantasia", 4000},
                                {"CPF/CNPJ", 2000},
                                {"Cidade", 2000},
                                {"Estado", 1500},
                                {"Bairro", 2000},
                                {"Telefone", 2000}},
                               Linha<cDPCliente>([](const cDPCliente& d) {
                                   auto p = d.DPPessoa();
                                   return Celulas{Txt(d.Codigo),          p->RazaoSocial,
                                                  p->NomeFantasia,        p->CNPJ(),
                                                  p->DPCidade()->Descricao, p->DPCidade()->Estado,
                                                  p->Bairro,              p->Telefone()};
                               })};
        return &l;
    }
    case e::ConsultaVendedor: {
        static const Leiaute l{{{"Nome", 8000}, {"CPF/CNPJ", 2000}}, Linha<cDPFuncionario>([](const cDPFuncionario& d) {
                                   return Celulas{Txt(d.Codigo), d.DPPessoa()->NomeFantasia, d.DPPessoa()->CNPJ()};
                               })};
        return &l;
    }
    case e::ConsultaGrupoCliente: return &descricao10000Grupo;
    case e::ConsultaCidade: {
        static const Leiaute l{{{"Descrição", 10000}}, Linha<cDPCidades>([](const cDPCidades& d) {
                                   return Celulas{Txt(d.Codigo), d.Descricao};
                               })};
        return &l;
    }
    case e::ConsultaFormaPagamento: {
        static const Leiaute l{{{"Descrição", 10000}},
                               Linha<cDPCondicaoPagamento>([](const cDPCondicaoPagamento& d) {
                                   return Celulas{Txt(d.Identificador), d.Descricao};
                               })};
        return &l;
    }
    case e::ConsultaRegiao: {
        static const Leiaute l{{{"Descrição", 10000}}, Linha<cDPCadastroRegiao>([](const cDPCadastroRegiao& d) {
                                   return Celulas{Txt(d.Codigo), d.Descricao};
                               })};
        return &l;
    }
    case e::ConsultaRota: {
        static const Leiaute l{{{"Descrição", 10000}}, Linha<cDPCadastroRotas>([](const cDPCadastroRotas& d) {
                                   return Celulas{Txt(d.Codigo), d.Descricao};
                               })};
        return &l;
    }
    case e::ConsultaDocumento: {
        static const Leiaute l{{{"Descrição", 8000}}, Linha<cDPTipoDocumento>([](const cDPTipoDocumento& d) {
                                   return Celulas{Txt(d.Codigo), d.Descricao()};
                               })};
        return &l;
    }
    case e::ConsultaFornecedor: {
        static const Leiaute l{{{"Razão Social", 4000}, {"Nome Fantasia", 4000}, {"CPF/CNPJ", 2000}},
                               Linha<cDPfornecedor>([](const cDPfornecedor& d) {
                                   auto p = d.DPPessoa();
                                   return Celulas{Txt(d.Codigo), p->RazaoSocial, p->NomeFantasia, p->CNPJ()};
                               })};
        return &l;
    }
    case e::ConsultaContaContabil: {
        static const Leiaute l{{{"Descrição", 8000}}, Linha<cDPPlanoConta>([](const cDPPlanoConta& d) {
                                   return Celulas{Txt(d.ContaReduzida), d.Descricao};
                               })};
        return &l;
    }
    case e::ConsultaMarca: {
        static const Leiaute l{{{"Descrição", 10000}},
                               Linha<cDPMarca>([](const cDPMarca& d) { return Celulas{Txt(d.Codigo), d.Descricao}; })};
        return &l;
    }
    case e::ConsultaGrupoTributacao: {
        static const Leiaute l{{{"Descrição", 8000}},
                               Linha<cDPCadastroTributacao>([](const cDPCadastroTributacao& d) {
                                   return Celulas{Txt(d.Codigo), d.Nome};
                               })};
        return &l;
    }
    case e::ConsultaProduto: {
        static const Leiaute l{{{"Descrição", 8000}},
                               Linha<cDPProduto>([](const cDPProduto& d) { return Celulas{d.Codigo, d.Descricao}; })};
        return &l;
    }
    case e::ConsultaBemImobilizado: {
        static const Leiaute l{{{"Descrição", 8000}}, Linha<cDPBemImobilizado>([](const cDPBemImobilizado& d) {
                                   return Celulas{Txt(d.Codigo), d.Descricao};
                               })};
        return &l;
    }
    case e::ConsultaUnidade: {
        // The abbreviation under "Descrição" and the name under "Unidade":
        // a choice hands back the abbreviation as its description.
        static const Leiaute l{{{"Descrição", 4000}, {"Unidade", 4000}},
                               Linha<cDPUnidadeMedida>([](const cDPUnidadeMedida& d) {
                                   return Celulas{Txt(d.Codigo), d.Unidade, d.Descricao};
                               })};
        return &l;
    }
    case e::ConsultaMetaVendas: {
        static const Leiaute l{{{"Descrição", 4000},
                                {"Data início", 2000, K::Date},
                                {"Data encerramento", 2000, K::Date},
                                {"Valor meta", 2000, K::Number}},
                               Linha<cDPMetaVendas>([](const cDPMetaVendas& d) {
                                   return Celulas{Txt(d.IdentificadorMeta), d.Nome,
                                                  rt::FormatDateTime(rt::Variant(d.DataInicio), 2),
                                                  rt::FormatDateTime(rt::Variant(d.DataEncerramento), 2),
                                                  rt::Format(rt::Variant(d.Meta), "##,###,##0.00")};
                               })};
        return &l;
    }
    case e::ConsultaPais: {
        static const Leiaute l{{{"Descrição", 4000}, {"Código Bacen", 2000, K::Number}},
                               Linha<cDPPais>([](const cDPPais& d) {
                                   return Celulas{Txt(d.Identificador), d.NomePais, Txt(d.CodigoBacen)};
                               })};
        return &l;
    }
    case e::ConsultaGrupoPersonalizado: {
        static const Leiaute l{{{"Descrição", 4000}}, Linha<cDPGrupoPersonalizado>([](const cDPGrupoPersonalizado& d) {
                                   return Celulas{Txt(d.Identificador), d.NomeGrupoPersonalizado};
                               })};
        return &l;
    }
    case e::ConsultaTipoGrupoPersonalizado: {
        static const Leiaute l{{{"Descrição", 4000}},
                               Linha<cDPTipoGrupoPersonalizado>([](const cDPTipoGrupoPersonalizado& d) {
                                   return Celulas{Txt(d.IdTipoGrupoPersonalizado), d.NomeTipoGrupoPersonalizado};
                               })};
        return &l;
    }
    case e::ConsultaGrupoApresentacao: {
        static const Leiaute l{{{"Descrição", 4000}}, Linha<cDPGrupoApresentacao>([](const cDPGrupoApresentacao& d) {
                                   return Celulas{Txt(d.Identificador), d.Nome};
                               })};
        return &l;
    }
    case e::ConsultaCadastroComissaoFuncao: {
        static const Leiaute l{{{"Função", 4000}},
                               Linha<cDPComissaoFuncaoParticipante>([](const cDPComissaoFuncaoParticipante& d) {
                                   return Celulas{Txt(d.Identificador), d.NomeFuncao};
                               })};
        return &l;
    }
    case e::ConsultaCadastroComissaoParticipante: {
        static const Leiaute l{{{"Participante", 4000}},
                               Linha<cDPComissaoParticipante>([](const cDPComissaoParticipante& d) {
                                   return Celulas{Txt(d.Identificador), d.NomeParticipante};
                               })};
        return &l;
    }
    case e::ConsultaCadastroComissaoGrupoParticipante: {
        static const Leiaute l{{{"Grupo de participantes", 4000}},
                               Linha<cDPComissaoGrupoParticipante>([](const cDPComissaoGrupoParticipante& d) {
                                   return Celulas{Txt(d.Identificador), d.NomeGrupoParticipante};
                               })};
        return &l;
    }
    case e::ConsultaCadastroComissaoDefinicao: {
        static const Leiaute l{{{"Grupo", 3000},
                                {"Id Participante", 1000, K::Number},
                                {"Participante", 3000},
                                {"% Partic.", 2000, K::Number}},
                               Linha<cDPComissaoDefinicao>([](const cDPComissaoDefinicao& d) {
                                   auto g = d.DPGrupoParticipante();
                                   auto p = d.DPParticipante();
                                   return Celulas{Txt(g->Identificador), g->NomeGrupoParticipante,
                                                  Txt(p->Identificador), p->NomeParticipante,
                                                  rt::CStr(rt::Variant(d.PercentualParticipacao))};
                               })};
        return &l;
    }
    case e::ConsultaLayoutImportacaoRastreabilidade: {
        static const Leiaute l{{{"Descrição", 10000}},
                               Linha<cDPLayoutImportacaoRast>([](const cDPLayoutImportacaoRast& d) {
                                   return Celulas{Txt(d.Identificador), d.Fornecedor()->DPPessoa()->RazaoSocial};
                               })};
        return &l;
    }
    case e::ConsultaFormaFaturamento: {
        static const Leiaute l{{{"Descrição", 10000}}, Linha<cDPFormaFaturamento>([](const cDPFormaFaturamento& d) {
                                   return Celulas{Txt(d.Codigo), d.Descricao};
                               })};
        return &l;
    }
    default: return nullptr;
    }
}

constexpr const char* kOrigemConsulta = "frm_consulta_cadastros - ";

} // namespace

frm_consulta_cadastros::frm_consulta_cadastros() : Form("frm_consulta_cadastros", "Fenrow") {
    SetCaption("Consulta de Cadastros");
    ui::WindowLook janela = Window();
    janela.minButton = false;
    janela.maxButton = false;
    janela.showInTaskbar = false;
    janela.startUpPosition = 2;
    SetWindow(janela);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&fraConsulta, &ucbCampo, &ucbCriterio, &utxtCondicao,
                                                              &ubBuscar, &ubEscolher, &ufgListagem})
        c->SetLibrary(ui::ControlLibrary::Suite);
    fraConsulta.SetCaption("Consulta");
    lblCampo.SetCaption("Campo");
    lblCriterio.SetCaption("Critério");
    lblCondicao.SetCaption("Condição");
    ucbCampo.SetStyle(ui::ComboStyle::DropDownList);
    ucbCriterio.SetStyle(ui::ComboStyle::DropDownList);
    ubBuscar.SetCaption("Buscar");
    ubEscolher.SetCaption("Sair");

    ucbCampo.Click = [this] { ucbCampo_Click(); };
    ucbCampo.LostFocus = [this] { ucbCampo_LostFocus(); };
    ucbCampo.KeyPress = [this](int& k) {
        if (k == ui::vbKeyReturn) ucbCriterio.SetFocus();
    };
    ucbCriterio.KeyPress = [this](int& k) {
        if (k == ui::vbKeyReturn) utxtCondicao.SetFocus();
    };
    utxtCondicao.KeyPress = [this](int& k) {
        if (k != ui::vbKeyReturn) return;
        k = 0;
        ubBuscar.SetFocus();
    };
    ubBuscar.Click = [this] { ubBuscar_Click(); };
    ufgListagem.SelectionChange = [this](int, int) { ubEscolher.SetCaption("Escolher"); };
    ufgListagem.KeyPress = [this](int& k) {
        if (k == ui::vbKeyReturn) ubEscolher.SetFocus();
    };
    ubEscolher.Click = [this] { ubEscolher_Click(); };
    // A double click on a row chooses it, as Enter and then Escolher do.
    ufgListagem.DblClick = [this] {
        if (ufgListagem.IsDataRow(ufgListagem.SelectedRow())) ubEscolher_Click();
    };
}

frm_consulta_cadastros::~frm_consulta_cadastros() = default;

void frm_consulta_cadastros::Form_Load() {
    ProtegeChamada(std::string(kOrigemConsulta) + "Form_Load", [&] {
        DPRetorno(nullptr);
        primeiraAtivacao_ = true;
        ctrl_ = std::make_unique<cCtrlConsultasCadastros>();
        campos_ = ctrl_->PreencherComboCampos(eConsulta);
        preenchendo_ = true;
        ucbCampo.Clear();
        if (campos_)
            for (int32_t i = 1; i <= campos_->Count(); ++i)
                ucbCampo.AddItem(campos_->ItemAs<cDPCampoConsultaCadastros>(rt::Variant(i))->Campo);
        if (ucbCampo.ListCount() > 0) ucbCampo.SetListIndex(0);
        preenchendo_ = false;

        ufgListagem.ClearColumns();
        ufgListagem.AddColumn("Codigo", "Código", 1000);
        if (const Leiaute* l = LeiauteDe(eConsulta))
            for (const Coluna& c : l->colunas) {
                int col = ufgListagem.AddColumn(c.titulo, c.titulo, c.largura);
                if (c.tipo != ui::ColumnKind::Text) ufgListagem.SetColumnType(col, c.tipo);
            }
        ubEscolher.SetCaption("Sair");
    });
}

void frm_consulta_cadastros::Form_Activate() {
    ProtegeChamada(std::string(kOrigemConsulta) + "Form_Activate", [&] {
        if (primeiraAtivacao_) {
            primeiraAtivacao_ = false;
            utxtCondicao.SetFocus();
            // Kinds with a single field stay on it.
            if (ucbCampo.ListCount() > 1) ucbCampo.SetListIndex(1);
        }
        ufgListagem.Refresh();
        Refresh();
        utxtCondicao.SetFocus();
    });
}

bool frm_consulta_cadastros::CampoTexto() const {
    int i = ucbCampo.ListIndex();
    if (!campos_ || i < 0 || i >= campos_->Count()) return false;
    return campos_->ItemAs<cDPCampoConsultaCadastros>(rt::Variant(i + 1))->TipoString;
}

void frm_consulta_cadastros::ucbCampo_Click() {
    if (preenchendo_) return;
    ProtegeChamada(std::string(kOrigemConsulta) + "ucbCampo_Click", [&] {
        ucbCriterio.Clear();
        const char* const texto[] = {"Contém", "Inicia", "Termina", "Igual"};
        const char* const numero[] = {"Igual", "Maior", "Menor"};
        if (CampoTexto())
            for (const char* c : texto) ucbCriterio.AddItem(c);
        else
            for (const char* c : numero) ucbCriterio.AddItem(c);
        ucbCriterio.SetListIndex(0);
    });
}

void frm_consulta_cadastros::ucbCampo_LostFocus() {
    ProtegeChamada(std::string(kOrigemConsulta) + "ucbCampo_LostFocus", [&] {
        const std::string campo = ucbCampo.Text();
        const bool codigo = campo == "Código" || campo == "Código Grupo";
        utxtCondicao.SetDigitsOnly(codigo);
        if (codigo && !rt::IsNumeric(utxtCondicao.Text())) utxtCondicao.SetText("");
    });
}

void frm_consulta_cadastros::ubBuscar_Click() {
    ProtegeChamada(std::string(kOrigemConsulta) + "ubBuscar_Click", [&] {
        if (utxtCondicao.Text().empty()) {
            cErros().Alerta("Campo condição invalido!", dlg::vbExclamation);
            utxtCondicao.SetFocus();
            return;
        }
        auto pedido = std::make_shared<cDPConsultasCadastros>();
        pedido->Consulta = eConsulta;
        pedido->Campo = ucbCampo.Text();
        pedido->Criterio = ucbCriterio.Text();
        pedido->Filtro = utxtCondicao.Text();
        pedido->TipoString = CampoTexto();
        pedido->MostrarInativo = bolMostrarInativos;
        auto linhas = ctrl_ ? ctrl_->ObterCadastros(eConsulta, pedido) : nullptr;
        PreencheGrade(linhas);
        ubEscolher.SetCaption("Sair");
    });
}

void frm_consulta_cadastros::PreencheGrade(const std::shared_ptr<rt::Collection>& linhas) {
    const Leiaute* l = LeiauteDe(eConsulta);
    if (!l) return;
    ufgListagem.SetRedraw(false);
    ufgListagem.RemoveAllRows();
    if (linhas)
        for (int32_t i = 1; i <= linhas->Count(); ++i) {
            Celulas celulas = l->linha(linhas->Item(rt::Variant(std::to_string(i))).AsObject());
            int row = ufgListagem.AddRow();
            for (size_t c = 0; c < celulas.size() && static_cast<int>(c) < ufgListagem.Cols(); ++c)
                ufgListagem.SetCellText(row, static_cast<int>(c), celulas[c]);
        }
    ufgListagem.SetRedraw(true);
    ufgListagem.SetFocus();
}

void frm_consulta_cadastros::ubEscolher_Click() {
    ProtegeChamada(std::string(kOrigemConsulta) + "ubEscolher_Click", [&] {
        int row = ufgListagem.SelectedRow();
        if (ufgListagem.IsDataRow(row)) {
            auto r = DPRetorno();
            r->Codigo = ufgListagem.CellText(row, 0);
            r->Descricao = ufgListagem.Cols() > 1 ? ufgListagem.CellText(row, 1) : std::string();
        }
        Unload();
    });
}
