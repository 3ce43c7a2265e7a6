/*
 * Runs the search filter of the report screens, from the combos that choose what to search to the
 * lines and stored values a search adds. PreenchePesquisa offers the kinds, DefinirPesquisa sets
 * eConsulta and loads the fields, and PreencherComboCriterio offers the criteria for the chosen
 * field. PreencherList then adds the found rows, and ExcluirFiltro takes a value out again. The
 * table in Tipos() describes the kinds for both directions. A list line doubles as a key, its
 * prefix giving the kind and its code the value, so line format and parsing must change together.
 */
#include <reports/cCtrlRelatorios.h>

#include <com/Registry.h>
#include <controllers/comum/OrigemControlador.h>
#include <controllers/consultas/cCtrlConsultasCadastros.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/empresa/cDPParametrosSistema.h>
#include <domain/empresa/cDPUsuario.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/financeiro/cDPTipoDocumento.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/pessoas/cDPCadastroRegiao.h>
#include <domain/pessoas/cDPCidades.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPConveniado.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPGrupoPessoa.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPEnderecoEstoque.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPMarca.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/resultados/cDPCampoConsultaCadastros.h>
#include <domain/resultados/cDPDescricao.h>
#include <domain/resultados/cDPObjetoGenerico.h>

#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Controls.h>

#include <vector>

COM_REGISTER_CLASS(cCtrlRelatorios, "Gastiq.cCtrlRelatorios");

namespace {

// What one found row gives: the code shown, the name shown and what the
// kind's collection keeps. The free-text kinds show no code nor separator.
struct Linha {
    std::string codigo;
    std::string nome;
    // Compared later as text with what is cut from the line, so CStr has to turn it into the text
    // found there.
    rt::Variant guardado;
    bool semCodigo = false;
};

// Gives the row as a T or raises, so the readers below can use the result without a null test. A
// row of the wrong class thus ends the filling; rows added before it stay.
template <class T>
std::shared_ptr<T> Registro(const rt::Variant& elemento) {
    auto r = elemento.AsObject<T>();
    if (!r) rt::Raise(rt::errnum::ObjectNotSet);
    return r;
}

// "######0": the plain digits of the value; a text code is read as a number first.
std::string Numero(const rt::Variant& valor) { return rt::Format(rt::Variant(rt::CDbl(valor)), "######0"); }
std::string Numero(int32_t valor) { return rt::Format(rt::Variant(valor), "######0"); }

// The reader for kinds whose record has a Codigo: 15 with the name PORCA gives the code "15", that
// name and the stored value 15. nome is a plain function pointer, so the lambdas passed cannot
// capture, and T has to be named in the call because it cannot be deduced from a lambda.
template <class T>
Linha PorCodigo(const rt::Variant& e, std::string (*nome)(const T&)) {
    auto r = Registro<T>(e);
    return {Numero(r->Codigo), nome(*r), rt::Variant(r->Codigo)};
}

} // namespace

// A new kind needs a row in Tipos(), and a place in the list of TipoDaLinha if its lines are to be
// recognised for duplicates and deletion.
struct cCtrlRelatorios::Tipo {
    eConsultaCadastro valor;
    const char* legenda;  // the search caption that selects it
    const char* prefixo;  // the line's prefix, ending in ": "; nullptr: no lines
    // A pointer to member, so one shared table serves all controller objects; Colecao applies it
    // to the object at hand.
    prop::CriadoNaLeitura<rt::Collection> cCtrlRelatorios::*colecao;
    const char* rotina;      // its list filler, in the origin texts
    const char* duplicado;   // the duplicate message before the code; nullptr: no duplicate test
    const char* adicionado;  // ... and after it
    const char* vazio;       // the empty-result warning
    // Null for ConsultaEstado, which PreencherList tests before it uses the row.
    Linha (*le)(const rt::Variant& elemento);
};

namespace {

using K = eConsultaCadastro;
using C = cCtrlRelatorios;
// Two forms because the ending has to agree with the noun in duplicado (o Cliente, a Marca).
const char* const kAdicionado = " já foi adicionado!";
const char* const kAdicionada = " já foi adicionada!";

// The kinds in the order captions are recognised.
const std::vector<cCtrlRelatorios::Tipo>& Tipos() {
    // Built on the first call and not changed afterwards, so the pointers TipoDe and TipoDaLinha
    // give out stay valid.
    static const std::vector<cCtrlRelatorios::Tipo> tipos = {
        {K::ConsultaCliente, "Cliente", "Cliente: ", &C::colFiltroCliente, "PreencherListCliente",
         "O Cliente de código: ", kAdicionado, "Cliente não foi encontrado!",
         [](const rt::Variant& e) {
             return PorCodigo<cDPCliente>(e, [](const cDPCliente& c) { return c.DPPessoa()->RazaoSocial; });
         }},
        {K::ConsultaDocumento, "Tipo de Documento", "Documento: ", &C::colFiltroDocumento, "PreencherListDocumento",
         "O Tipo de Documento de código: ", kAdicionado, "Documento não foi encontrado!",
         [](const rt::Variant& e) {
             return PorCodigo<cDPTipoDocumento>(e, [](const cDPTipoDocumento& d) { return d.Descricao(); });
         }},
        {K::ConsultaPortador, "Portador", "Portador: ", &C::colFiltroPortador, "PreencherListPortador",
         "O Portador de código: ", kAdicionado, "Portador não foi encontrado!",
         [](const rt::Variant& e) {
             return PorCodigo<cDPPortador>(e, [](const cDPPortador& p) { return p.NomeBanco; });
         }},
        {K::ConsultaVendedor, "Vendedor", "Vendedor: ", &C::colFiltroVendedor, "PreencherListVendedor",
         "O Vendedor de código: ", kAdicionado, "Vendedor não foi encontrado!",
         [](const rt::Variant& e) {
             return PorCodigo<cDPFuncionario>(e, [](const cDPFuncionario& f) { return f.DPPessoa()->NomeFantasia; });
         }},
        {K::ConsultaConveniado, "Conveniado", "Convenio: ", &C::colFiltroConvenio, "PreencherListConvenio",
         "O Convenio de código: ", kAdicionado, "Convenio não foi encontrado!",
         [](const rt::Variant& e) {
             // Caption and prefix differ for this kind: it is chosen as "Conveniado" and its lines
             // start with "Convenio: ". The code has another member name too, which rules out
             // PorCodigo.
             auto c = Registro<cDPConveniado>(e);
             return Linha{Numero(c->IDEmpConveniada), c->NomeEmpConveniada, rt::Variant(c->IDEmpConveniada)};
         }},
        {K::ConsultaRegiao, "Região", "Região: ", &C::colFiltroRegiao, "PreencherListRegiao",
         "A Região de código: ", kAdicionada, "Região não foi encontrado!",
         [](const rt::Variant& e) {
             return PorCodigo<cDPCadastroRegiao>(e, [](const cDPCadastroRegiao& r) { return r.Descricao; });
         }},
        {K::ConsultaCidade, "Cidade", "Cidade: ", &C::colFiltroCidade, "PreencherListCidade", "A Cidade de código: ",
         kAdicionada, "Cidade não foi encontrado!",
         [](const rt::Variant& e) {
             return PorCodigo<cDPCidades>(e, [](const cDPCidades& c) { return c.Descricao; });
         }},
        {K::ConsultaObservacao, "Observação", "Observação: ", &C::colFiltroDescricao, "PreencherListObservacao",
         nullptr, nullptr, "Observação não foi localizada!",
         [](const rt::Variant& e) {
             // The text is shown and stored whole, as there is no code to find the line by. With
             // duplicado null the same text can be added twice.
             auto d = Registro<cDPDescricao>(e);
             return Linha{"", d->Descricao, rt::Variant(d->Descricao), true};
         }},
        {K::ConsultaUsuario, "Usuário", "Usuario: ", &C::colFiltroUsuario, "PreencherListUsuario",
         "O Usuário de código: ", kAdicionado, "Usuario não foi encontrado!",
         [](const rt::Variant& e) { return PorCodigo<cDPUsuario>(e, [](const cDPUsuario& u) { return u.Nome; }); }},
        {K::ConsultaNota, "Numero Nota", "Nota Fiscal: ", &C::colFiltroNota, "PreencherListNota",
         "A Nota de número: ", kAdicionada, "NF não foi localizada!",
         [](const rt::Variant& e) {
             return PorCodigo<cDPDescricao>(e, [](const cDPDescricao& d) { return d.Descricao; });
         }},
        {K::ConsultaValor, "Valor", "Item de Valor: ", &C::colFiltroValor, "PreencherListValor", nullptr, nullptr,
         "Valor não foi localizada!",
         [](const rt::Variant& e) {
             auto d = Registro<cDPDescricao>(e);
             // Kept in the form a deleted line is looked up in.
             std::string comparacao = rt::Replace(rt::Replace(d->Descricao, ".", ""), ",", ".");
             // "1.234,50" is shown as it is and stored as "1234.50": the points go first, then the
             // comma becomes a point. ExcluirFiltro makes the same replacements in the same order;
             // turned around, the decimal mark would be lost too.
             return Linha{"", d->Descricao, rt::Variant(comparacao), true};
         }},
        {K::ConsultaFornecedor, "Fornecedor", "Fornecedor: ", &C::colFiltroFornecedor, "PreencherListFornecedor",
         "O Fornecedor de código: ", kAdicionado, "Fornecedor não foi encontrado!",
         [](const rt::Variant& e) {
             return PorCodigo<cDPfornecedor>(e, [](const cDPfornecedor& f) { return f.DPPessoa()->RazaoSocial; });
         }},
        {K::ConsultaCentroCusto, "Centro de Custo", "Centro de Custo: ", &C::colFiltroCentroCusto,
         "PreencherListCentroCusto", "O Centro de Custo de código: ", kAdicionado,
         "Centro de Custo não foi encontrado!",
         [](const rt::Variant& e) {
             auto o = Registro<cDPObjetoGenerico>(e);
             return Linha{Numero(rt::Variant(o->Codigo)), o->Descricao, rt::Variant(o->Codigo)};
         }},
        {K::ConsultaContaContabil, "Conta Contabil", "Conta Contabil: ", &C::colFiltroContaContabil,
         "PreencherListContaContabil", "A Conta Contabil de número: ", kAdicionada,
         "Conta Contabil não foi encontrada!",
         [](const rt::Variant& e) {
             auto o = Registro<cDPObjetoGenerico>(e);
             return Linha{Numero(rt::Variant(o->Codigo)), o->Descricao, rt::Variant(o->Codigo)};
         }},
        {K::ConsultaMarca, "Marca", "Marca: ", &C::colFiltroMarca, "PreencherListMarca", "A Marca de número: ",
         kAdicionada, "Marca não foi encontrado!",
         [](const rt::Variant& e) { return PorCodigo<cDPMarca>(e, [](const cDPMarca& m) { return m.Descricao; }); }},
        {K::ConsultaProduto, "Produto", "Produto: ", &C::colFiltroProduto, "PreencherListProduto",
         "O Produto de código: ", kAdicionado, "Produto não foi encontrado!",
         [](const rt::Variant& e) {
             // Product codes are text and go in as they are, so leading zeros and letters stay in
             // the line and in the stored value alike.
             auto p = Registro<cDPProduto>(e);
             return Linha{p->Codigo, p->Descricao, rt::Variant(p->Codigo)};
         }},
        {K::ConsultaGrupoProduto, "Grupo de Produto", "Grupo de Produto: ", &C::colFiltroGrupoProduto,
         "PreencherListGrupoProduto", "O Grupo de Produto de código: ", kAdicionado,
         "Grupo de Produto não foi encontrado!",
         [](const rt::Variant& e) {
             auto g = Registro<cDPGrupo>(e);
             return Linha{g->Codigo, g->Nome, rt::Variant(g->Codigo)};
         }},
        {K::ConsultaGrupoCliente, "Grupo de Cliente", "Grupo de Cliente: ", &C::colFiltroGrupoCliente,
         "PreencherListGrupoCliente", "O Grupo de Cliente de código: ", kAdicionado,
         "Grupo de Cliente não foi encontrado!",
         [](const rt::Variant& e) {
             auto g = Registro<cDPGrupoPessoa>(e);
             return Linha{rt::CStr(rt::Variant(g->Codigo)), g->Descricao, rt::Variant(g->Codigo)};
         }},
        {K::ConsultaEstado, "Estado", nullptr, &C::colFiltroEstado, "", nullptr, nullptr, "", nullptr},
        {K::ConsultaEnderecoEstoque, "Endereço de Estoque", "Endereço de Estoque: ", &C::colFiltroEnderecoEstoque,
         "PreencherListEnderecoEstoque", "O Endereço de Estoque de código: ", kAdicionado,
         "Endereço de Estoque não foi encontrado!",
         [](const rt::Variant& e) {
             auto d = Registro<cDPEnderecoEstoque>(e);
             return Linha{rt::CStr(rt::Variant(d->Codigo)), d->Descricao, rt::Variant(d->Codigo)};
         }},
    };
    return tipos;
}

// Null for a kind without a row. TipoDaLinha uses the result untested, which holds as long as the
// kinds it asks for are in the table.
const cCtrlRelatorios::Tipo* TipoDe(eConsultaCadastro valor) {
    for (const auto& t : Tipos())
        if (t.valor == valor) return &t;
    return nullptr;
}

// The prefix without its trailing blank ("Cliente:").
std::string Marca(const cCtrlRelatorios::Tipo& t) { return rt::RTrim(t.prefixo); }

// The kind of a list line: the first whose prefix (without its blank)
// starts the line, in the order lines were always recognised; the
// observation lines only where asked.
const cCtrlRelatorios::Tipo* TipoDaLinha(const std::string& linha, bool comObservacao) {
    // ConsultaEstado has to stay out: its prefix is null and Marca would trim it. No prefix here
    // begins another, so at present the order does not change the answer; a prefix that begins
    // another would have to come after it.
    static const K ordem[] = {K::ConsultaCliente,      K::ConsultaFornecedor,   K::ConsultaVendedor,
                              K::ConsultaRegiao,       K::ConsultaConveniado,   K::ConsultaDocumento,
                              K::ConsultaPortador,     K::ConsultaCidade,       K::ConsultaUsuario,
                              K::ConsultaNota,         K::ConsultaValor,        K::ConsultaCentroCusto,
                              K::ConsultaContaContabil, K::ConsultaMarca,       K::ConsultaProduto,
                              K::ConsultaGrupoProduto, K::ConsultaGrupoCliente, K::ConsultaEnderecoEstoque};
    for (K k : ordem) {
        const auto* t = TipoDe(k);
        // rfind with position 0 tests the start alone: "Grupo de Cliente: 3 -|- X" is not taken
        // for a "Cliente:" line.
        if (linha.rfind(Marca(*t), 0) == 0) return t;
    }
    if (comObservacao) {
        const auto* t = TipoDe(K::ConsultaObservacao);
        if (linha.rfind(Marca(*t), 0) == 0) return t;
    }
    return nullptr;
}

// The code of a line after its prefix: up to its "-|-" (found in the text
// trimmed, counted in the text as it stands), trimmed; "" without one.
std::string CodigoCortado(const std::string& depois) {
    // For " 15 -|- PORCA" the separator is at 3 in the trimmed text and at 4 in the text itself.
    // The + 1 makes up for the one blank that follows the prefix, so the cut is " 15 " and the
    // answer "15". More leading blanks would shift the cut.
    const std::size_t p = rt::Trim(depois).find("-|-");
    if (p == std::string::npos) return "";
    return rt::Trim(depois.substr(0, p + 1));
}

} // namespace

cCtrlRelatorios::cCtrlRelatorios() {
    ProtegeChamada(Origem("Class_Initialize"), [&] {
        cCrdCadastros criador;
        auto utilitarios = criador.CrieUtilitariosCadastros();
        if (!utilitarios) rt::Raise(rt::errnum::ObjectNotSet);
        // The company comes first because the parameters are loaded for it.
        dpEmpresa = utilitarios->CarregaDominioProblemaEmpresa();
        auto parametros = criador.CrieUtilitariosCadastros();
        if (!parametros) rt::Raise(rt::errnum::ObjectNotSet);
        dpParametros = parametros->CarregaDominioProblemaParametrosSistema(dpEmpresa);
    });
}

cCtrlRelatorios::~cCtrlRelatorios() = default;

// Lets go of the screen's controls and leaves the filter collections alone. Until they are set
// again, the methods that need them raise ObjectNotSet inside their guard.
void cCtrlRelatorios::LimparCamposPesquisa() {
    cbPesquisa = cbCampo = cbCriterio = nullptr;
    txtCondicao = nullptr;
    lblPesquisa = nullptr;
}

void cCtrlRelatorios::PreenchePesquisa(eRelatorio& relatorio) {
    ProtegeChamada(Origem("PreenchePesquisa"), [&] {
        using R = eRelatorio;
        // Each caption has to be spelled as a legenda in Tipos(), because DefinirPesquisa finds
        // the kind by comparing this text. A report without captions leaves the combo empty.
        std::vector<const char*> legendas;
        switch (relatorio) {
        case R::VendasClientesPorMarca: legendas = {"Cliente", "Marca", "Vendedor"}; break;
        case R::AnaliseVendas:
            legendas = {"Cliente", "Fornecedor", "Produto", "Marca", "Vendedor", "Tipo de Documento"};
            break;
        case R::PosicaoEstoque:
        case R::EstoqueFinanceiro: legendas = {"Produto", "Fornecedor", "Marca", "Grupo de Produto"}; break;
        case R::VariacaoVendas: legendas = {"Cliente", "Vendedor", "Grupo de Cliente", "Cidade", "Região"}; break;
        case R::EnderecoEstoque: legendas = {"Produto", "Grupo de Produto", "Endereço de Estoque"}; break;
        case R::VendaAlturaLargura: legendas = {"Cliente", "Produto", "Marca", "Vendedor"}; break;
        default: break;
        }
        if (!cbPesquisa) rt::Raise(rt::errnum::ObjectNotSet);
        cbPesquisa->Clear();
        for (const char* l : legendas) cbPesquisa->AddItem(l);
        // An empty combo has no entry 0 to choose.
        if (cbPesquisa->ListCount() > 0) cbPesquisa->SetListIndex(0);
    });
}

// Turns the chosen caption into eConsulta and loads that kind's fields. A caption without a row in
// the table leaves eConsulta as it was, and the fields are loaded for that kind.
void cCtrlRelatorios::DefinirPesquisa() {
    ProtegeChamada(Origem("DefinirPesquisa"), [&] {
        if (!cbPesquisa) rt::Raise(rt::errnum::ObjectNotSet);
        const std::string legenda = cbPesquisa->Text();
        for (const auto& t : Tipos())
            if (legenda == t.legenda) {
                eConsulta = t.valor;
                break;
            }
        cCtrlConsultasCadastros consultas;
        // The list has to be stored before PreencherComboCampo runs, which reads it from
        // CamposConsulta().
        CamposConsulta(consultas.PreencherComboCampos(eConsulta));
        PreencherComboCampo();
    });
}

void cCtrlRelatorios::PreencherComboCampo() {
    ProtegeChamada(Origem("PreencherComboCampo"), [&] {
        if (!cbCampo) rt::Raise(rt::errnum::ObjectNotSet);
        cbCampo->Clear();
        int32_t posicao = 0;
        // Entries follow the order of the list; PreencherComboCriterio relies on this to get from
        // the chosen entry back to its field.
        for (const rt::Variant& e : *CamposConsulta())
            cbCampo->AddItem(Registro<cDPCampoConsultaCadastros>(e)->Campo, ++posicao);
        if (cbCampo->ListCount() > 0) cbCampo->SetListIndex(0);
    });
}

void cCtrlRelatorios::PreencherComboCriterio() {
    ProtegeChamada(Origem("PreencherComboCriterio"), [&] {
        if (!cbCriterio || !cbCampo || !cbPesquisa) rt::Raise(rt::errnum::ObjectNotSet);
        cbCriterio->Clear();
        // The combo counts from 0 and the collection from 1: the third entry has ListIndex 2 and
        // is item 3.
        auto campo = CamposConsulta()->ItemAs<cDPCampoConsultaCadastros>(rt::Variant(cbCampo->ListIndex() + 1));
        if (!campo) rt::Raise(rt::errnum::ObjectNotSet);
        std::vector<const char*> criterios;
        // The field's type is tested first, so a text field gets the four text criteria under
        // "Valor" too. Other fields can also be compared by size, except under "Valor".
        if (campo->TipoString)
            criterios = {"Contém", "Inicia", "Termina", "Igual"};
        else if (cbPesquisa->Text() == "Valor")
            criterios = {"Igual"};
        else
            criterios = {"Igual", "Maior", "Menor"};
        for (const char* c : criterios) cbCriterio->AddItem(c);
        cbCriterio->SetListIndex(0);
    });
}

// Answers whether the kind is searched by the typed condition alone, and switches the field and
// criterion combos to match. Both directions are set, so they come back when another kind is
// chosen. A failure answers false.
bool cCtrlRelatorios::VerificarPesquisa() {
    return ProtegeChamada(Origem("VerificarPesquisa"), false, [&] {
        if (!cbPesquisa || !cbCampo || !cbCriterio) rt::Raise(rt::errnum::ObjectNotSet);
        const std::string legenda = cbPesquisa->Text();
        const bool soCondicao = legenda == "Observação" || legenda == "Numero Nota" || legenda == "Valor";
        cbCampo->SetEnabled(!soCondicao);
        cbCriterio->SetEnabled(!soCondicao);
        return soCondicao;
    });
}

// The kind comes from eConsulta, not from the rows, so the rows must be those of the kind last
// chosen; Registro raises for another class.
void cCtrlRelatorios::PreencherList(std::shared_ptr<rt::Collection>& colCadastros) {
    ProtegeChamada(Origem("PreencherList"), [&] {
        const Tipo* tipo = TipoDe(eConsulta);
        if (!tipo || !tipo->le) return;
        PreencheTipo(*tipo, colCadastros);
    });
}

// Called without argument the result gives the collection; called with nullptr it drops it, as
// LimparColecao does.
prop::CriadoNaLeitura<rt::Collection>& cCtrlRelatorios::Colecao(const Tipo& tipo) { return this->*(tipo.colecao); }

void cCtrlRelatorios::PreencheTipo(const Tipo& tipo, const std::shared_ptr<rt::Collection>& linhas) {
    ProtegeChamada(Origem(tipo.rotina), [&] {
        // A failed lookup hands nothing and has said why: the condition
        // typed stays, and nothing more is reported.
        if (!linhas) return;
        if (!lblPesquisa || !txtCondicao) rt::Raise(rt::errnum::ObjectNotSet);
        if (linhas->Count() == 0) {
            Mensageiro()->Alerta(tipo.vazio, 48);
        } else {
            for (int32_t i = 1; i <= linhas->Count(); ++i) {
                const Linha l = tipo.le(linhas->Item(rt::Variant(std::to_string(i))));
                // Client 15 named PORCA gives "Cliente: 15 -|- PORCA"; an observation gives
                // "Observação: " and its text. CodigoCortado depends on the blank after the prefix
                // and on "-|-".
                const std::string linha = l.semCodigo ? tipo.prefixo + l.nome : tipo.prefixo + l.codigo + " -|- " + l.nome;
                // Each accepted row is stored before the next is tested, so a code repeated within
                // one result is caught as well. The duplicate is reported and skipped, and the
                // loop goes on with the rest.
                if (tipo.duplicado && VerificarExistenciaColecao(linha)) {
                    Mensageiro()->Alerta(tipo.duplicado + rt::CStr(l.guardado) + tipo.adicionado, 0);
                    continue;
                }
                // The line and its value are added as a pair. ExcluirFiltro takes out the value
                // alone and does not touch the list control.
                lblPesquisa->AddItem(linha);
                Colecao(tipo)()->Add(l.guardado);
            }
        }
        txtCondicao->SetText("");
    });
}

// Takes the kind from the line itself, so it works whatever eConsulta holds: "Cliente: 15 -|-
// PORCA" leads to "15" in the client collection. A line of no known kind answers false.
bool cCtrlRelatorios::VerificarExistenciaColecao(const std::string& linha) {
    return ProtegeChamada(Origem("VerificarExistenciaColecao"), false, [&] {
        const Tipo* tipo = TipoDaLinha(linha, false);
        if (!tipo) return false;
        const std::string codigo = CodigoCortado(linha.substr(Marca(*tipo).size()));
        return VerificarExistencia(codigo, *Colecao(*tipo)()) >= 0;
    });
}

// Gives the position counted from 1, or -1 when the code is absent: among 7, 15 and 22, "15" is at
// 2. An error gives 0, which passes the caller's >= 0 test.
int32_t cCtrlRelatorios::VerificarExistencia(const std::string& codigo, const rt::Collection& colecao) {
    // A failed search counts as found, so nothing doubtful is added.
    return ProtegeChamada(Origem("VerificarExistencia"), int32_t{0}, [&] {
        int32_t posicao = 0;
        for (const rt::Variant& e : colecao) {
            ++posicao;
            // Compared as text, so 15 matches "15" but not "015".
            if (rt::CStr(e) == codigo) return posicao;
        }
        return int32_t{-1};
    });
}

void cCtrlRelatorios::ExcluirFiltro(std::string& strItem) {
    ProtegeChamada(Origem("ExcluirItemColecao"), [&] {
        const Tipo* tipo = TipoDaLinha(strItem, true);
        if (!tipo) return;
        std::string linha = strItem;
        // Brings the line to the stored form: "Item de Valor: 1.234,50" becomes "Item de Valor:
        // 1234.50". The prefix has no point or comma, so its length still fits the cut.
        if (tipo->valor == K::ConsultaValor) linha = rt::Replace(rt::Replace(linha, ".", ""), ",", ".");
        ExcluirItemColecao(Marca(*tipo), linha, *Colecao(*tipo)());
    });
}

void cCtrlRelatorios::ExcluirItemColecao(const std::string& prefixo, const std::string& linha,
                                         rt::Collection& colecao) {
    ProtegeChamada(Origem("ExcluirItemColecao"), [&] {
        const std::string depois = linha.substr(prefixo.size());
        // Lines without a separator, such as values, are looked up by their whole text. The search
        // stops at the first match, so of two equal observations one is removed per call.
        const std::string codigo = depois.find("-|-") != std::string::npos ? CodigoCortado(depois) : rt::Trim(depois);
        // Not there: the removal of position -1 fails and is reported.
        colecao.Remove(rt::Variant(VerificarExistencia(codigo, colecao)));
    });
}

// Drops the stored values and leaves the lines in the list control. The ConsultaEstado collection
// keeps its content.
void cCtrlRelatorios::LimparColecao() {
    ProtegeChamada(Origem("LimparColecao"), [&] {
        for (const auto& t : Tipos())
            if (t.valor != K::ConsultaEstado) Colecao(t)(nullptr);
    });
}
