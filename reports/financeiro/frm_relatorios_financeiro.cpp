/*
 * Runs the filter screen for the receivables and payables reports: it gathers the choices, checks
 * the period, asks the mapper for the rows and shows the layout that fits. The mode, 1 for
 * receivables and 2 for payables, decides the combo entries, the option frame and the report kind.
 * A search adds a line to the visible list and a code to one of the lists in listas_, and the two
 * must stay in step, because deleting a line finds its code again from the line's text. Handlers
 * test silencio_, which a Silencio object sets while code changes the controls.
 */
#include <reports/financeiro/frm_relatorios_financeiro.h>

#include <reports/financeiro/arFinanceiroGenerico.h>
#include <reports/financeiro/arSubFinanceiroReceberClienteAnalitico.h>
#include <reports/financeiro/arSubFinanceiroReceberDataSintetico.h>
#include <reports/financeiro/arSubFinanceiroReceberGrupoProdutos.h>
#include <reports/frm_central_relatorios.h>
#include <screens/registration/frame/mdl_migrado.h>

#include <com/Registry.h>
#include <controllers/consultas/cCtrlConsultasCadastros.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <creators/cCrdMovimento.h>
#include <domain/empresa/cDPUsuario.h>
#include <domain/financeiro/cDPConsultasFinanceiro.h>
#include <domain/financeiro/cDPPortador.h>
#include <domain/financeiro/cDPRelatorioFinanceiro.h>
#include <domain/financeiro/cDPTipoDocumento.h>
#include <domain/financeiro/dtoRelFinanceiro.h>
#include <domain/interfaces/cIMapRelatoriosFinanceiro.h>
#include <domain/pessoas/cDPCadastroRegiao.h>
#include <domain/pessoas/cDPCidades.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPConveniado.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/relatorios/cDPRelatorio.h>
#include <domain/resultados/cDPCampoConsultaCadastros.h>
#include <domain/resultados/cDPDescricao.h>
#include <domain/resultados/cDPObjetoGenerico.h>

#include <dlg/Dialogs.h>
#include <report/Viewer.h>
#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

using ListaDeCodigos = prop::CriadoNaLeitura<rt::Collection> cDPConsultasFinanceiro::*;

// The seventeen code lists, by the filter object's property names.
const std::vector<std::pair<const char*, ListaDeCodigos>>& Listas() {
    // Holds member pointers, not lists, so one table serves both the screen's own listas_ and the
    // filter object that ObterDPTela fills. A list left out here would be neither cleared by
    // LimparColecao nor handed to the mapper.
    static const std::vector<std::pair<const char*, ListaDeCodigos>> listas = {
        {"Clientes", &cDPConsultasFinanceiro::Clientes},
        {"Vendedor", &cDPConsultasFinanceiro::Vendedor},
        {"Funcionario", &cDPConsultasFinanceiro::Funcionario},
        {"Documento", &cDPConsultasFinanceiro::Documento},
        {"Cidade", &cDPConsultasFinanceiro::Cidade},
        {"Portador", &cDPConsultasFinanceiro::Portador},
        {"Usuario", &cDPConsultasFinanceiro::Usuario},
        {"Regiao", &cDPConsultasFinanceiro::Regiao},
        {"Convenio", &cDPConsultasFinanceiro::Convenio},
        {"ObservacaoPesquisa", &cDPConsultasFinanceiro::ObservacaoPesquisa},
        {"NotaPesquisa", &cDPConsultasFinanceiro::NotaPesquisa},
        {"Valores", &cDPConsultasFinanceiro::Valores},
        {"Fornecedores", &cDPConsultasFinanceiro::Fornecedores},
        {"Transportadoras", &cDPConsultasFinanceiro::Transportadoras},
        {"CentroCusto", &cDPConsultasFinanceiro::CentroCusto},
        {"ContaContabil", &cDPConsultasFinanceiro::ContaContabil},
        {"GrupoProduto", &cDPConsultasFinanceiro::GrupoProduto},
    };
    return listas;
}

// A registration as a list line: its code as kept in the list, the code as
// written in the line, and the description.
struct Registro {
    // A number or a text, as Numerico or Texto made it. Its CStr form must equal the code that
    // CodigoDaLinha reads back from the line, or the duplicate check and the deletion would miss
    // the entry.
    rt::Variant codigo;
    std::string texto;
    std::string descricao;
};

// Raises a type mismatch when the variant holds no object of the class, so the readers in Tipos
// can use the result without testing it for null.
template <class T>
std::shared_ptr<T> Objeto(const rt::Variant& v) {
    auto o = v.AsObject<T>();
    if (!o) rt::Raise(rt::errnum::TypeMismatch);
    return o;
}

// The mask has no thousands separator: code 1234 is written "1234", the same text
// VerificarExistencia gets from the stored number.
Registro Numerico(int32_t codigo, std::string descricao) {
    return {rt::Variant(codigo), rt::Format(rt::Variant(codigo), "######0"), std::move(descricao)};
}
// The code stays text from the registration to the list, so a code such as "001" keeps its leading
// zeros.
Registro Texto(const std::string& codigo, std::string descricao) {
    return {rt::Variant(codigo), codigo, std::move(descricao)};
}

// Shared by the reference combo, the "Pesquisar por" combo, the search table and the report rules,
// which are compared by text and must spell it alike.
const char* const kReferenciaGrupo = "Grupo de Produtos";

} // namespace

// One kind of search: it ties a combo entry to the query to run, the prefix of its list lines, the
// code list it feeds and its messages. Captions, queries and prefixes must each be unique, because
// a row is looked up by any of the three.
struct frm_relatorios_financeiro::TipoPesquisa {
    const char* legenda;  // the "Pesquisar por" entry
    eConsultaCadastro consulta;
    const char* prefixo;  // the line's prefix
    ListaDeCodigos lista;
    const char* repetidoAntes;  // the alert for a code already listed, before the code
    const char* repetidoDepois;
    const char* naoEncontrado;
    // Turns one registration found into the parts of a list line. It is null for "Valor", which
    // Buscar sends to BuscarValor before PreencherList could call it.
    Registro (*le)(const rt::Variant& cadastro);
};

namespace {

using K = eConsultaCadastro;
using T = frm_relatorios_financeiro::TipoPesquisa;
using C = cDPConsultasFinanceiro;

// A new kind of search needs a row here and its caption in PreenchePesquisa. The lambdas capture
// nothing, which lets them be stored as plain function pointers.
const std::vector<T>& Tipos() {
    static const std::vector<T> tipos = {
        {"Cliente", K::ConsultaCliente, "Cliente: ", &C::Clientes, "O Cliente de código: ", " já foi adicionado!",
         "Cliente não foi encontrado!",
         [](const rt::Variant& v) {
             auto c = Objeto<cDPCliente>(v);
             return Numerico(c->Codigo, c->DPPessoa()->RazaoSocial);
         }},
        {"Vendedor", K::ConsultaVendedor, "Vendedor: ", &C::Vendedor, "O Vendedor de código: ", " já foi adicionado!",
         "Vendedor não foi encontrado!",
         [](const rt::Variant& v) {
             auto f = Objeto<cDPFuncionario>(v);
             return Numerico(f->Codigo, f->DPPessoa()->NomeFantasia);
         }},
        {"Cidade", K::ConsultaCidade, "Cidade: ", &C::Cidade, "A Cidade de código: ", " já foi adicionada!",
         "Cidade não foi encontrado!",
         [](const rt::Variant& v) {
             auto c = Objeto<cDPCidades>(v);
             return Numerico(c->Codigo, c->Descricao);
         }},
        {"Região", K::ConsultaRegiao, "Regiao: ", &C::Regiao, "A Região de código: ", " já foi adicionada!",
         "Região não foi encontrado!",
         [](const rt::Variant& v) {
             auto r = Objeto<cDPCadastroRegiao>(v);
             return Numerico(r->Codigo, r->Descricao);
         }},
        {"Tipo de Documento", K::ConsultaDocumento, "Documento: ", &C::Documento, "O Tipo de Documento de código: ",
         " já foi adicionado!", "Documento não foi encontrado!",
         [](const rt::Variant& v) {
             auto d = Objeto<cDPTipoDocumento>(v);
             return Numerico(d->Codigo, d->Descricao());
         }},
        {"Conveniado", K::ConsultaConveniado, "Convenio: ", &C::Convenio, "O Convenio de código: ",
         " já foi adicionado!", "Convenio não foi encontrado!",
         [](const rt::Variant& v) {
             auto c = Objeto<cDPConveniado>(v);
             return Numerico(c->IDEmpConveniada, c->NomeEmpConveniada);
         }},
        {"Portador", K::ConsultaPortador, "Portador: ", &C::Portador, "O Portador de código: ", " já foi adicionado!",
         "Portador não foi encontrado!",
         [](const rt::Variant& v) {
             auto p = Objeto<cDPPortador>(v);
             return Numerico(p->Codigo, p->NomeBanco);
         }},
        {"Usuário", K::ConsultaUsuario, "Usuario: ", &C::Usuario, "O Usuário de código: ", " já foi adicionado!",
         "Usuario não foi encontrado!",
         [](const rt::Variant& v) {
             auto u = Objeto<cDPUsuario>(v);
             return Numerico(u->Codigo, u->Nome);
         }},
        {"Numero Nota", K::ConsultaNota, "Nota Fiscal: ", &C::NotaPesquisa, "A Nota de número: ",
         " já foi adicionada!", "NF não foi localizada!",
         [](const rt::Variant& v) {
             auto d = Objeto<cDPDescricao>(v);
             return Numerico(d->Codigo, d->Descricao);
         }},
        {"Valor", K::ConsultaValor, "Item de Valor: ", &C::Valores, nullptr, nullptr, nullptr, nullptr},
        {"Fornecedor", K::ConsultaFornecedor, "Fornecedor: ", &C::Fornecedores, "O Fornecedor de código: ",
         " já foi adicionado!", "Fornecedor não foi encontrado!",
         [](const rt::Variant& v) {
             auto f = Objeto<cDPfornecedor>(v);
             return Numerico(f->Codigo, f->DPPessoa()->RazaoSocial);
         }},
        {"Centro de Custo", K::ConsultaCentroCusto, "Centro de Custo: ", &C::CentroCusto,
         "O Centro de Custo de código: ", " já foi adicionado!", "Centro de Custo não foi encontrado!",
         [](const rt::Variant& v) {
             // Cost centres, ledger accounts and product groups go through Texto, the other
             // registrations through Numerico.
             auto o = Objeto<cDPObjetoGenerico>(v);
             return Texto(o->Codigo, o->Descricao);
         }},
        {"Conta Contabil", K::ConsultaContaContabil, "Conta Contabil: ", &C::ContaContabil,
         "A Conta Contabil de número: ", " já foi adicionada!", "Conta Contabil não foi encontrada!",
         [](const rt::Variant& v) {
             auto o = Objeto<cDPObjetoGenerico>(v);
             return Texto(o->Codigo, o->Descricao);
         }},
        {kReferenciaGrupo, K::ConsultaGrupoProduto, "Grupo Produto: ", &C::GrupoProduto,
         "O Grupo de Produto código: ", " já foi adicionado!", "Grupo Produto não foi encontrado!",
         [](const rt::Variant& v) {
             auto g = Objeto<cDPGrupo>(v);
             return Texto(g->Codigo, g->Nome);
         }},
        {"Transportadora", K::ConsultaTransportadora, "Transportadora: ", &C::Transportadoras,
         "A transportadora de código: ", " já foi adicionado!", "Transportadora não foi encontrado!",
         [](const rt::Variant& v) {
             auto f = Objeto<cDPfornecedor>(v);
             return Numerico(f->Codigo, f->DPPessoa()->RazaoSocial);
         }},
        {"Funcionário", K::ConsultaFuncionario, "Funcionário: ", &C::Funcionario, "O funcionário de código: ",
         " já foi adicionado!", "Funcionário não foi encontrado!",
         [](const rt::Variant& v) {
             auto f = Objeto<cDPFuncionario>(v);
             return Numerico(f->Codigo, f->DPPessoa()->NomeFantasia);
         }},
    };
    return tipos;
}

// Null when no caption matches; DefinirPesquisa then leaves the query as it was.
const T* TipoPorLegenda(std::string_view legenda) {
    for (const T& t : Tipos())
        if (legenda == t.legenda) return &t;
    return nullptr;
}

// The kind a list line belongs to, by its prefix.
const T* TipoDaLinha(std::string_view linha) {
    // substr stops at the end of the line, so a line shorter than the prefix simply does not
    // match. The first fitting row wins, so no prefix may be the beginning of another one.
    for (const T& t : Tipos())
        if (linha.substr(0, std::string_view(t.prefixo).size()) == t.prefixo) return &t;
    return nullptr;
}

// The code a line names: after the prefix, up to " -|- ", trimmed; a value
// line gives back the stored form of its value.
std::string CodigoDaLinha(const T& tipo, const std::string& linha) {
    // The line must begin with the prefix of this kind, which holds for callers that got the kind
    // from TipoDaLinha. "Cliente: 12 -|- LOJA" gives "12".
    std::string resto = rt::Trim(linha.substr(std::string(tipo.prefixo).size()));
    // The points go first and the comma becomes a point afterwards: "1.234,50" turns into
    // "1234,50" and then "1234.50". In the other order the decimal point would be removed as well.
    if (tipo.consulta == K::ConsultaValor) return rt::Replace(rt::Replace(resto, ".", ""), ",", ".");
    if (auto p = resto.find(" -|- "); p != std::string::npos) resto = resto.substr(0, p);
    return rt::Trim(resto);
}

// The 1-based position of the first entry equal to the code (a number
// equals the same number written as text), or -1.
int32_t VerificarExistencia(const std::string& codigo, const rt::Collection& lista) {
    // Counted from 1, so that ExcluirFiltro can pass the position straight to the collection's
    // Remove.
    int32_t i = 0;
    for (const rt::Variant& v : lista) {
        ++i;
        if (rt::CStr(v) == codigo) return i;
    }
    return -1;
}

// A Brazilian number: digits with optional thousands points and a decimal
// comma, an optional leading minus.
bool NumeroBrasileiro(const std::string& texto, double& valor) {
    // An empty piece is refused too, which rules out "", "-", ",50" and "12,".
    const auto algarismos = [](std::string_view s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    std::string_view resto = texto;
    if (!resto.empty() && resto.front() == '-') resto.remove_prefix(1);
    // Only the first comma splits the number. A second one falls into the decimals, where it is
    // not a digit, and the text is refused.
    const size_t virgula = resto.find(',');
    if (virgula != std::string_view::npos && !algarismos(resto.substr(virgula + 1))) return false;
    // Without a comma, virgula is npos and the whole rest is the integer part.
    std::string_view inteiro = resto.substr(0, virgula);
    // Either plain digits, or one to three of them and groups of three after
    // each point.
    if (inteiro.find('.') == std::string_view::npos) {
        if (!algarismos(inteiro)) return false;
    } else {
        // The first group is checked apart from the others: "1234.567" fails because its point is
        // at index 4, and ".500" fails because nothing precedes the point.
        const size_t ponto = inteiro.find('.');
        if (ponto > 3 || !algarismos(inteiro.substr(0, ponto))) return false;
        // Each turn takes a point and three digits. "1.234.567" leaves ".234.567" after the first
        // group, then ".567", then nothing. "1.23" is refused because ".23" has only three
        // characters, a test that also keeps remove_prefix(4) within the text.
        for (inteiro.remove_prefix(ponto); !inteiro.empty(); inteiro.remove_prefix(4))
            if (inteiro.size() < 4 || inteiro[0] != '.' || !algarismos(inteiro.substr(1, 3))) return false;
    }
    // Reads the full text again, so the minus sign skipped above counts: "-1.234,50" becomes
    // -1234.5. A refused text leaves valor untouched.
    valor = std::stod(rt::Replace(rt::Replace(texto, ".", ""), ",", "."));
    return true;
}

// The report kinds: the rules in the order they are tried (mode 0: either).
struct Regra {
    // This text and the next are compared with what the type and reference combos show, so they
    // must match those entries letter by letter, accents included.
    const char* tipo;
    const char* referencia;
    int modo;
    int16_t relatorio;
};
// The first rule that fits gives the report kind. "Analítico" by "Data" is 2 in mode 1 and 9 in
// mode 2. Mode 0 serves references offered in a single mode, and also "Tipo Documento", which both
// modes offer and which shares kind 13.
const Regra kRegras[] = {
    {"Analítico", "Geral", 1, 1},           {"Sintético", "Data", 1, 5},
    {"Analítico", "Data", 1, 2},            {"Sintético", "Cliente", 0, 6},
    {"Analítico", "Cliente", 0, 3},         {"Analítico", "Ponto Locação", 0, 4},
    {"Sintético", "Ponto Locação", 0, 7},   {"Analítico", kReferenciaGrupo, 0, 18},
    {"Analítico", "Geral", 2, 8},           {"Sintético", "Data", 2, 10},
    {"Analítico", "Data", 2, 9},            {"Sintético", "Fornecedor", 0, 12},
    {"Analítico", "Fornecedor", 0, 11},     {"Sintético", "Transportadora", 0, 15},
    {"Analítico", "Transportadora", 0, 14}, {"Sintético", "Funcionário", 0, 17},
    {"Analítico", "Funcionário", 0, 16},    {"Sintético", "Tipo Documento", 0, 13},
};

// Each kind's title (13 by mode, 18 in its own request) and its layout.
struct Relatorio {
    int16_t tipo;
    const char* titulo;
    // A factory and not an instance, so each run gets a new layout; layouts give up their rows
    // when the report ends.
    std::shared_ptr<cLayoutFinanceiro> (*cria)();
};
// Gives every layout class a function of the same signature, returning the base pointer, so
// kRelatorios can hold them side by side.
template <class L>
std::shared_ptr<cLayoutFinanceiro> Novo() {
    return rpt::New<L>();
}
// Several kinds share a layout class: 3, 11, 14 and 16 use the same analytic one, and
// GerarRelatorio passes the kind in eRelatorio to tell them apart. Kind 18 has no row because
// GerarRelatorio deals with it before searching this table.
const Relatorio kRelatorios[] = {
    {1, "Contas a Receber - Analítico", Novo<arFinanceiroGenerico>},
    {2, "Contas a Receber por Data - Analítico", Novo<arSubFinanceiroReceberDataAnalitico>},
    {3, "Contas a Receber por Cliente - Analítico", Novo<arSubFinanceiroReceberClienteAnalitico>},
    {4, "Contas a Receber por Ponto de Locação - Analítico", Novo<arSubFinanceiroReceberLocacaoAnalitico>},
    {5, "Contas a Receber por Data - Sintetico", Novo<arSubFinanceiroReceberDataSintetico>},
    {6, "Contas a Receber por Cliente - Sintetico", Novo<arSubFinanceiroReceberClienteSintetico>},
    {7, "Contas a Receber por Ponto de Locação - Sintetico", Novo<arSubFinanceiroReceberLocacaoSintetico>},
    {8, "Contas a Pagar - Analítico", Novo<arFinanceiroGenerico>},
    {9, "Contas a Pagar por Data - Analítico", Novo<arSubFinanceiroReceberDataAnalitico>},
    {10, "Contas a Pagar por Data - Sintetico", Novo<arSubFinanceiroReceberDataSintetico>},
    {11, "Contas a Pagar por Fornecedor - Analítico", Novo<arSubFinanceiroReceberClienteAnalitico>},
    {12, "Contas a Pagar por Fornecedor - Sintetico", Novo<arSubFinanceiroReceberClienteSintetico>},
    {13, nullptr, Novo<arSubFinanceiroReceberTipoDocSintetico>},
    {14, "Contas a Pagar por Transportadora - Analítico", Novo<arSubFinanceiroReceberClienteAnalitico>},
    {15, "Contas a Pagar por Transportadora - Sintetico", Novo<arSubFinanceiroReceberClienteSintetico>},
    {16, "Contas a Pagar por Funcionário - Analítico", Novo<arSubFinanceiroReceberClienteAnalitico>},
    {17, "Contas a Pagar por Funcionário - Sintetico", Novo<arSubFinanceiroReceberClienteSintetico>},
};
const char* const kTituloGrupoProdutos = "Financeiro a receber por grupo de produtos - Analítico";

// A namespace-scope object, so it is constructed without any call from this code. It passes on the
// screen's name, the same one given to the base class, and a function that creates the screen.
const frm_central_relatorios::Familia kFamilia{"frm_relatorios_financeiro",
                                                [] { return ui::New<frm_relatorios_financeiro>(); }};

} // namespace

// Places the controls and connects their handlers, but leaves the combos empty; Form_Load fills
// them through EscolherContasReceber.
frm_relatorios_financeiro::frm_relatorios_financeiro()
    : cTelaFiltroRelatorio("frm_relatorios_financeiro"), listas_(std::make_shared<cDPConsultasFinanceiro>()) {
    SetCaption("Relatórios Financeiro");
    mdl_migrado::JanelaFixaCentrada(*this, 1);
    Move(0, 0, 11400, 7800);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &ucbFIReferencia, &ucbFITipo, &ucbFICondicaoTitulo, &ucbFIPeriodo, &udpFIDataInicial, &udpFIDataFinal,
             &ucbFIPesquisarPor, &ucbFICampo, &ucbFICriterio, &ucbFIRelacaoPontoLocacao})
        c->SetLibrary(ui::ControlLibrary::Suite);
    // With this style the user can only pick an entry, not type one, and so the handlers can
    // compare Text() with fixed strings.
    for (ui::SuiteComboBox* c : {&ucbFIReferencia, &ucbFITipo, &ucbFICondicaoTitulo, &ucbFIPeriodo,
                                 &ucbFIPesquisarPor, &ucbFICampo, &ucbFICriterio, &ucbFIRelacaoPontoLocacao})
        c->SetStyle(ui::ComboStyle::DropDownList);

    // The mode buttons down the left edge.
    ubFITitulosReceber.SetCaption("Títulos a Receber");
    ubFITitulosReceber.Move(120, 120, 1800, 900);
    ubFITitulosPagar.SetCaption("Títulos a Pagar");
    ubFITitulosPagar.Move(120, 1140, 1800, 900);

    // Choices and period.
    fraOpcoes.SetCaption("Opções");
    fraOpcoes.Move(2040, 120, 9120, 1500);
    ColocaRotulados({
        {&lblReferencia, "Referência", &ucbFIReferencia, 120, 255, 2100},
        {&lblTipo, "Tipo", &ucbFITipo, 2340, 255, 1500},
        {&lblCondicaoTitulo, "Condição do Título", &ucbFICondicaoTitulo, 3960, 255, 1700},
        {&lblPeriodo, "Período", &ucbFIPeriodo, 5780, 255, 1500},
        {&lblDataInicial, "Data Inicial", &udpFIDataInicial, 120, 840, 1400},
        {&lblDataFinal, "Data Final", &udpFIDataFinal, 1640, 840, 1400},
        {&lblPesquisarPor, "Pesquisar por", &ucbFIPesquisarPor, 120, 255, 2000},
        {&lblCampo, "Campo", &ucbFICampo, 2240, 255, 2000},
        {&lblCriterio, "Critério", &ucbFICriterio, 4360, 255, 1400},
        {&lblCondicao, "Condição", &utxtFICondicao, 5880, 255, 3100},
    });
    fraPesquisa.SetCaption("Filtros de Pesquisa");
    fraPesquisa.Move(2040, 1740, 9120, 2460);
    lblFIPesquisa.Move(120, 900, 8860, 1440);

    // The options of each mode, in the same place.
    ugbFiltrosContasReceber.SetCaption("Opções de Contas a Receber");
    ugbFiltrosContasReceber.Move(2040, 4320, 9120, 2280);
    ugbFiltrosContasPagar.SetCaption("Opções de Contas a Pagar");
    ugbFiltrosContasPagar.Move(2040, 4320, 9120, 2280);
    // Places a box by cell instead of by coordinates. Cells are counted from 0 within each option
    // frame, so the payables boxes at the end of the table start again at column 0, row 0.
    struct Marca {
        ui::CheckBox* caixa;
        const char* legenda;
        int coluna, linha;
    };
    const Marca marcas[] = {
        {&chkFIpesquisanormal, "Pesquisa Normal", 0, 0},     {&chkFItodasopcao, "Todas Opção", 0, 1},
        {&chkFIapenasdevolucao, "Apenas Devolução", 0, 2},   {&chkFIapenascredito, "Apenas Créditos", 0, 3},
        {&chkFIapenasdescontado, "Apenas Descontados", 1, 0}, {&chkFIapenasvenda, "Apenas Vendas", 1, 1},
        {&chkFIapenastitulo, "Apenas Liq.Títulos", 1, 2},    {&chkFIdescontados, "Com Descontados", 2, 0},
        {&chkFIendereco, "Com Endereço", 2, 1},              {&chkFIprev_inativa, "C/Prev. Inativa", 2, 2},
        {&chkFIcreditos, "Com Créditos", 2, 3},              {&chkFIsubtrairliquidas, "Subtrair Liquidadas", 3, 0},
        {&chkFIobservacao, "Observação/Borderô", 3, 1},      {&chkFIdadospagamento, "Dados do Pagamento", 3, 2},
        {&chkFIbaixa_devolucao, "Baixa P/ Devolução", 3, 3}, {&chkFIagrupamento_empresas, "Agrupar Empresas", 1, 3},
        {&uchkApenasFornecedores, "Apenas Fornecedores", 0, 0},
        {&uchkApenasTransportadoras, "Apenas Transportadoras", 0, 1},
        {&uchkApenasFuncionarios, "Apenas Funcionários", 0, 2},
        {&uchkApenasRecebiveis, "Apenas Recebiveis", 1, 0},
        {&uchkFIJuntarDataProrrogada, "Juntar data ao prorrogado", 1, 1},
    };
    for (const Marca& m : marcas) {
        m.caixa->SetCaption(m.legenda);
        // Column 1, row 2 lands at 120 + 2240 = 2360 across and 300 + 660 = 960 down. A box is
        // 2200 wide, which leaves 40 before the next column.
        m.caixa->Move(120 + m.coluna * 2240, 300 + m.linha * 330, 2200, 300);
    }
    lblRelacaoPontoLocacao.SetCaption("Relação com P. de Locação");
    lblRelacaoPontoLocacao.Move(120, 1680, 2600, 240);
    ucbFIRelacaoPontoLocacao.Move(2760, 1640, 1800, 315);
    // Hidden while the condition is "Pendentes", as the screen opens.
    chkFIdadospagamento.SetVisible(false);
    chkFIbaixa_devolucao.SetVisible(false);

    ubFIGerar.SetCaption("Gerar");
    ubFIGerar.Move(7920, 6780, 1500, 480);
    ubFILimpar.SetCaption("Restaurar Padrão");
    ubFILimpar.Move(9540, 6780, 1620, 480);
    ugbAguarde.Move(3960, 3000, 3480, 1200);
    lblAguarde.Move(240, 480, 3000, 300);

    ubFITitulosReceber.Click = [this] { EscolherContasReceber(); };
    ubFITitulosPagar.Click = [this] { EscolherContasPagar(); };
    ubFILimpar.Click = [this] { Protege("ubFILimpar_Click", [&] { LimparTela(); }); };
    ubFIGerar.Click = [this] { Gerar(); };
    // This handler and those of the other combos do nothing while silencio_ is set, so that
    // filling a combo from code does not set off a chain of updates halfway through.
    ucbFIReferencia.Click = [this] {
        if (!silencio_) Referencia_Click();
    };
    ucbFITipo.Click = [this] {
        if (!silencio_) Protege("DefineTipoRelatorio", [&] { DefineTipoRelatorio(); });
    };
    ucbFICondicaoTitulo.Click = [this] {
        if (!silencio_) CondicaoTitulo_Click();
    };
    ucbFIPeriodo.Click = [this] {
        if (!silencio_) Protege("DefinePeriodo", [&] { DefinePeriodo(); });
    };
    // A cleared combo has index -1 and names no kind of search, so there is nothing to load for
    // it.
    ucbFIPesquisarPor.Click = [this] {
        if (!silencio_ && ucbFIPesquisarPor.ListIndex() >= 0) Protege("DefinirPesquisa", [&] { DefinirPesquisa(); });
    };
    ucbFICampo.Click = [this] {
        if (!silencio_ && ucbFICampo.ListIndex() >= 0)
            Protege("PreencherComboCriterio", [&] { PreencherComboCriterio(); });
    };
    // The seven options behave like radio buttons: a click on one already ticked ticks it again
    // through TratarFiltros, so the user cannot leave the group with none chosen. i is captured by
    // value, as the loop variable is gone when the click comes.
    for (int i = 0; i < 7; ++i)
        Opcao(i)->Click = [this, i] {
            if (!silencio_) Protege("TratarFiltros", [&] { TratarFiltros(i); });
        };
    chkFIdadospagamento.Click = [this] {
        if (silencio_) return;
        Silencio s(silencio_);
        // Payment data rules out the observation: ticking the first unticks the second and locks
        // it.
        if (chkFIdadospagamento.IsChecked()) chkFIobservacao.SetValue(ui::vbUnchecked);
        chkFIobservacao.SetEnabled(!chkFIdadospagamento.IsChecked());
    };
    // At most one of these three stays ticked, but unlike the seven options above they may all be
    // off, since unticking returns at once and changes nothing else.
    for (ui::CheckBox* apenas : {&uchkApenasFornecedores, &uchkApenasTransportadoras, &uchkApenasFuncionarios})
        apenas->Click = [this, apenas] {
            if (silencio_ || !apenas->IsChecked()) return;
            Silencio s(silencio_);
            for (ui::CheckBox* outro : {&uchkApenasFornecedores, &uchkApenasTransportadoras, &uchkApenasFuncionarios})
                if (outro != apenas) outro->SetValue(ui::vbUnchecked);
        };
    // KeyCode is the only argument needed; Delete removes the selected filter line.
    lblFIPesquisa.KeyDown = [this](int& KeyCode, int) { Pesquisa_KeyDown(KeyCode); };

    DeclaraRealce({&ucbFIReferencia, &ucbFITipo, &ucbFICondicaoTitulo, &ucbFIPeriodo, &udpFIDataInicial,
                   &udpFIDataFinal, &ucbFIPesquisarPor, &ucbFICampo, &ucbFICriterio, &utxtFICondicao});
    // From the reference, Enter skips the type when the reference has locked it. In the condition
    // box Enter runs the search instead of moving on.
    DeclaraEnter({
        {&ucbFIReferencia, nullptr,
         [this]() -> ui::Control* { return ucbFITipo.Enabled() ? &ucbFITipo : &ucbFICondicaoTitulo; }},
        {&ucbFITipo, &ucbFICondicaoTitulo},
        {&ucbFICondicaoTitulo, &ucbFIPeriodo},
        {&ucbFIPeriodo, &udpFIDataInicial},
        {&udpFIDataInicial, &udpFIDataFinal},
        {&udpFIDataFinal, &ucbFIPesquisarPor},
        {&ucbFIPesquisarPor, &ucbFICampo},
        {&ucbFICampo, &ucbFICriterio},
        {&ucbFICriterio, &utxtFICondicao},
        {&utxtFICondicao, nullptr, {}, [this] { Condicao_Enter(); }},
    });
}

frm_relatorios_financeiro::~frm_relatorios_financeiro() = default;

void frm_relatorios_financeiro::Form_Load() {
    Protege("Form_Load", [&] {
        EscondeAguarde();
        // The screen opens for receivables. This call also fills the combos, sets the dates and
        // hides the payables frame.
        EscolherContasReceber();
    });
}

// Returns null for a name that is not in the table. Callers add to the result even after
// LimparColecao has set the property to null, so they rely on reading the property to hand back a
// list.
std::shared_ptr<rt::Collection> frm_relatorios_financeiro::Lista(std::string_view propriedade) const {
    for (const auto& [nome, lista] : Listas())
        if (propriedade == nome) return ((*listas_).*lista)();
    return nullptr;
}

// numero must be 0 to 6, as it indexes the array unchecked. The order matters: LimparTela uses 0
// for "Pesquisa Normal".
ui::CheckBox* frm_relatorios_financeiro::Opcao(int numero) {
    ui::CheckBox* opcoes[] = {&chkFIpesquisanormal, &chkFItodasopcao,       &chkFIapenasdevolucao, &chkFIapenascredito,
                              &chkFIapenasdescontado, &chkFIapenasvenda, &chkFIapenastitulo};
    return opcoes[numero];
}

void frm_relatorios_financeiro::EscolherContasReceber() {
    Protege("EscolherContasReceber", [&] { EscolherModo(1); });
}

void frm_relatorios_financeiro::EscolherContasPagar() {
    Protege("EscolherContasPagar", [&] { EscolherModo(2); });
}

void frm_relatorios_financeiro::EscolherModo(int modo) {
    // Set before LimparTela, because PreenchePesquisa and PreencheTipo choose their entries by the
    // mode.
    modo_ = modo;
    ugbFiltrosContasReceber.SetVisible(modo == 1);
    ugbFiltrosContasPagar.SetVisible(modo == 2);
    LimparTela();
    if (modo == 1)
        SelecionarBotao(ubFITitulosReceber, {&ubFITitulosPagar});
    else
        SelecionarBotao(ubFITitulosPagar, {&ubFITitulosReceber});
}

// Brings the screen back to its starting state for the current mode. The order counts: the
// condition is filled before the periods, which depend on it, and the search kinds before
// DefinirPesquisa, which reads the one chosen.
void frm_relatorios_financeiro::LimparTela() {
    // Lasts for the whole method. The combo handlers stay quiet meanwhile, so their work is done
    // by the direct calls to DefinirPesquisa and DefinePeriodo below.
    Silencio s(silencio_);
    PreenchePesquisa();
    PreencheStatus();
    PreencheVisualizacao();
    PreenchePeriodo();
    // The condition's options as the condition now shown asks.
    DefineOpcoes();
    PreencheTipo();
    PreencheRelacaoPontoLocacao();
    DefinirPesquisa();
    DefinePeriodo();
    // Goes together with lblFIPesquisa.Clear() further down. Clearing only one of them would leave
    // codes filtering without a line, or lines without a code.
    LimparColecao();
    LimparChecks();
    // Must come after LimparChecks, which could otherwise untick "Pesquisa Normal" again.
    TratarFiltros(0);
    lblFIPesquisa.Clear();
    // Both dates become today, a period of a single day that ValidaCampos accepts.
    udpFIDataInicial.SetValue(rt::Variant(rt::Today()));
    udpFIDataFinal.SetValue(rt::Variant(rt::Today()));
    if (!(ucbFICampo.Enabled() && ucbFICriterio.Enabled())) {
        ucbFICampo.SetEnabled(true);
        ucbFICriterio.SetEnabled(true);
    }
    // "Geral" is chosen: its type rule.
    ucbFITipo.SetEnabled(false);
    // A synthetic type or ticked payment data may have locked it before the reset.
    chkFIobservacao.SetEnabled(true);
}

// Each entry must be spelled like a caption in Tipos, or DefinirPesquisa would keep the previous
// query. The product group is in neither list: Referencia_Click adds it when the report is by
// product group.
void frm_relatorios_financeiro::PreenchePesquisa() {
    if (modo_ == 1)
        PreencheItens(ucbFIPesquisarPor, {"Cliente", "Vendedor", "Região", "Conveniado", "Numero Nota", "Tipo de Documento",
                                     "Portador", "Cidade", "Usuário", "Valor"});
    else
        PreencheItens(ucbFIPesquisarPor, {"Fornecedor", "Transportadora", "Funcionário", "Centro de Custo",
                                     "Conta Contabil", "Tipo de Documento", "Portador", "Cidade", "Usuário", "Valor"});
}

// PreenchePeriodo and DefineOpcoes compare these texts, and the choice reaches the mapper as
// Status.
void frm_relatorios_financeiro::PreencheStatus() { PreencheItens(ucbFICondicaoTitulo, {"Pendentes", "Baixados"}); }

void frm_relatorios_financeiro::PreencheVisualizacao() { PreencheItens(ucbFITipo, {"Analítico", "Sintético"}); }

// The list depends on the condition: "Baixa" is offered only for "Baixados", while "Remessa",
// "Alteração" and "Prorrogado" are not offered there. It therefore has to be rebuilt whenever the
// condition changes.
void frm_relatorios_financeiro::PreenchePeriodo() {
    if (ucbFICondicaoTitulo.Text() == "Baixados")
        PreencheItens(ucbFIPeriodo, {"Vencimento", "Entrada", "Emissão", "Baixa"});
    else
        PreencheItens(ucbFIPeriodo, {"Vencimento", "Entrada", "Emissão", "Remessa", "Alteração", "Prorrogado"});
}

// Together with the type, the entry picks the report through kRegras, so a new reference needs a
// rule there as well.
void frm_relatorios_financeiro::PreencheTipo() {
    if (modo_ == 1)
        PreencheItens(ucbFIReferencia, {"Geral", "Data", "Tipo Documento", "Cliente", "Ponto Locação", kReferenciaGrupo});
    else
        PreencheItens(ucbFIReferencia,
                 {"Geral", "Data", "Tipo Documento", "Fornecedor", "Transportadora", "Funcionário"});
}

void frm_relatorios_financeiro::PreencheRelacaoPontoLocacao() {
    PreencheItens(ucbFIRelacaoPontoLocacao, {"Geral", "Ativa", "Inativa"});
}

// Goes by the stored query and not by the combo's text, so it agrees with the fields that
// DefinirPesquisa loaded for that query.
const frm_relatorios_financeiro::TipoPesquisa* frm_relatorios_financeiro::TipoAtual() const {
    for (const T& t : Tipos())
        if (t.consulta == eConsulta_) return &t;
    return nullptr;
}

// Starts a chain: the kind of search decides the fields, and the field decides the criteria. It
// must run after each refill of the "Pesquisar por" combo, or campos_ would still describe the
// earlier kind.
void frm_relatorios_financeiro::DefinirPesquisa() {
    if (const T* t = TipoPorLegenda(ucbFIPesquisarPor.Text())) eConsulta_ = t->consulta;
    if (!consultas_) consultas_ = std::make_shared<cCtrlConsultasCadastros>();
    campos_ = consultas_->PreencherComboCampos(eConsulta_);
    PreencherComboCampo();
}

// The selection is made in silence, so the criteria are filled by a direct call. With no fields
// the combo stays empty and the criteria fall back to those for a non-text field.
void frm_relatorios_financeiro::PreencherComboCampo() {
    Silencio s(silencio_);
    ucbFICampo.Clear();
    if (campos_)
        for (const rt::Variant& v : *campos_) ucbFICampo.AddItem(Objeto<cDPCampoConsultaCadastros>(v)->Campo);
    if (ucbFICampo.ListCount() > 0) ucbFICampo.SetListIndex(0);
    PreencherComboCriterio();
}

void frm_relatorios_financeiro::PreencherComboCriterio() {
    Silencio s(silencio_);
    bool texto = false;
    const int i = ucbFICampo.ListIndex();
    // The combo counts from 0 and the collection from 1, so entry 0 reads item 1. The range test
    // covers an empty combo, whose index is -1.
    if (campos_ && i >= 0 && i < campos_->Count())
        texto = campos_->ItemAs<cDPCampoConsultaCadastros>(rt::Variant(i + 1))->TipoString;
    // A text field can be matched in part, other fields only by comparison, and a typed value only
    // by equality.
    if (texto)
        PreencheItens(ucbFICriterio, {"Contém", "Inicia", "Termina", "Igual"});
    else if (ucbFIPesquisarPor.Text() == "Valor")
        PreencheItens(ucbFICriterio, {"Igual"});
    else
        PreencheItens(ucbFICriterio, {"Igual", "Maior", "Menor"});
}

// Joining the extended date is offered only for a period by due date: it starts ticked there, and
// is unticked and locked for the other periods.
void frm_relatorios_financeiro::DefinePeriodo() {
    const bool vencimento = ucbFIPeriodo.Text() == "Vencimento";
    uchkFIJuntarDataProrrogada.SetValue(vencimento ? ui::vbChecked : ui::vbUnchecked);
    uchkFIJuntarDataProrrogada.SetEnabled(vencimento);
}

void frm_relatorios_financeiro::DefineOpcoes() {
    Silencio s(silencio_);
    if (ucbFICondicaoTitulo.Text() == "Pendentes") {
        // Unticked as well as hidden, because ObterDPTela reads the box whether it can be seen or
        // not.
        chkFIdadospagamento.SetValue(ui::vbUnchecked);
        chkFIdadospagamento.SetVisible(false);
        chkFIobservacao.SetEnabled(true);
        uchkFIJuntarDataProrrogada.SetValue(ui::vbChecked);
        uchkFIJuntarDataProrrogada.SetEnabled(true);
        chkFIbaixa_devolucao.SetVisible(false);
    } else {
        chkFIdadospagamento.SetVisible(true);
        uchkFIJuntarDataProrrogada.SetValue(ui::vbUnchecked);
        uchkFIJuntarDataProrrogada.SetEnabled(false);
        chkFIbaixa_devolucao.SetVisible(true);
    }
}

// A synthetic report takes no observation. Going back to analytic unlocks the box only if payment
// data, which also excludes it, is not ticked.
void frm_relatorios_financeiro::DefineTipoRelatorio() {
    if (ucbFITipo.Text() == "Sintético") {
        chkFIobservacao.SetValue(ui::vbUnchecked);
        chkFIobservacao.SetEnabled(false);
    } else {
        chkFIobservacao.SetEnabled(!chkFIdadospagamento.IsChecked());
    }
}

void frm_relatorios_financeiro::LimparColecao() {
    for (const auto& [nome, lista] : Listas()) ((*listas_).*lista)(nullptr);
}

// Finds the boxes by their container instead of by name, so a check box later placed in either
// frame is cleared without a change here.
void frm_relatorios_financeiro::LimparChecks() {
    for (ui::Frame* grupo : {&ugbFiltrosContasReceber, &ugbFiltrosContasPagar})
        for (ui::Control* c : Controls())
            if (auto* caixa = dynamic_cast<ui::CheckBox*>(c); caixa && c->Container() == grupo)
                caixa->SetValue(ui::vbUnchecked);
}

// Unticks the seven options and then ticks the one given, in silence, so that the boxes changed
// here do not call back into this method.
void frm_relatorios_financeiro::TratarFiltros(int opcao) {
    Silencio s(silencio_);
    for (int i = 0; i < 7; ++i) Opcao(i)->SetValue(ui::vbUnchecked);
    Opcao(opcao)->SetValue(ui::vbChecked);
}

void frm_relatorios_financeiro::Referencia_Click() {
    Protege("ucbFIReferencia_Click", [&] {
        const std::string referencia = ucbFIReferencia.Text();
        // Leaving the product-group report rebuilds the search kinds, which drops the entry added
        // below, and removes the product-group lines and their codes from the filter.
        if (referencia != kReferenciaGrupo) {
            {
                // Covers the refill only. DefinirPesquisa is then called once, directly, for the
                // kind now selected.
                Silencio s(silencio_);
                PreenchePesquisa();
            }
            DefinirPesquisa();
            if (!RemoverGrupoProdutoDosFiltros()) {
                LimparTela();
                return;
            }
        }
        if (referencia == "Geral" || referencia.empty()) {
            // Not done in silence, so a click raised by the new selection still reaches
            // DefineTipoRelatorio, which adjusts the observation box. "Geral" has rules for
            // "Analítico" only, hence the lock.
            ucbFITipo.SetListIndex(ucbFITipo.IndexOfText("Analítico"));
            ucbFITipo.SetEnabled(false);
        } else if (referencia == "Tipo Documento") {
            // The only rule for this reference is the synthetic one, kind 13.
            ucbFITipo.SetListIndex(ucbFITipo.IndexOfText("Sintético"));
            ucbFITipo.SetEnabled(false);
        } else if (referencia == kReferenciaGrupo) {
            // The search avoids a second entry when the reference is chosen again.
            if (ucbFIPesquisarPor.IndexOfText(kReferenciaGrupo) < 0) ucbFIPesquisarPor.AddItem(kReferenciaGrupo);
        } else {
            ucbFITipo.SetEnabled(true);
        }
    });
}

void frm_relatorios_financeiro::CondicaoTitulo_Click() {
    Protege("ucbFICondicaoTitulo_Click", [&] {
        {
            // Ends before DefinePeriodo, which is called directly because the refilled combo could
            // not trigger it.
            Silencio s(silencio_);
            PreenchePeriodo();
        }
        // DefineOpcoes comes last and so decides on "Juntar data ao prorrogado": with "Baixados"
        // the box ends unticked and locked even when the period is "Vencimento".
        DefinePeriodo();
        DefineOpcoes();
    });
}

bool frm_relatorios_financeiro::ValidaCampos() {
    // Local to this method and unrelated to the report rule of the same name above.
    struct Regra {
        bool falha;
        const char* mensagem;
        ui::Control* foco;
    };
    // A date typed that is none is not an empty date: say so.
    if (mdl_migrado::RecusaPeriodo({{&udpFIDataInicial, "Data Inicial"}, {&udpFIDataFinal, "Data Final"}}, false))
        return false;
    const rt::Variant inicial = udpFIDataInicial.Value();
    const rt::Variant final_ = udpFIDataFinal.Value();
    // The rows are evaluated when the array is built, before any is tested, so the third one
    // checks for null itself instead of relying on the first two. Equal dates pass, which allows a
    // period of one day.
    const Regra regras[] = {
        {inicial.IsNull(), "Data Inicial vazia!", &udpFIDataInicial},
        {final_.IsNull(), "Data Final vazia!", &udpFIDataFinal},
        {!inicial.IsNull() && !final_.IsNull() && rt::CDate(inicial) > rt::CDate(final_),
         "Data inicial deve ser menor que Data final!", &udpFIDataInicial},
    };
    // Stops at the first failure, so the user gets one message at a time and the focus goes to the
    // field it concerns.
    for (const Regra& r : regras)
        if (r.falha) {
            cErros().Alerta(r.mensagem, 48);
            if (r.foco->EffectiveVisible()) r.foco->SetFocus();
            return false;
        }
    return true;
}

void frm_relatorios_financeiro::Condicao_Enter() {
    Protege("utxtFICondicao_KeyPress", [&] {
        if (rt::Trim(utxtFICondicao.Text()).empty()) {
            dlg::MsgBox("Campo de pesquisa vazio!");
            if (utxtFICondicao.EffectiveVisible()) utxtFICondicao.SetFocus();
            return;
        }
        Buscar();
    });
}

void frm_relatorios_financeiro::Buscar() {
    Protege("Buscar", [&] {
        if (!ValidaCampos()) return;
        // A value needs no lookup: it is read from the box and listed directly.
        if (ucbFIPesquisarPor.Text() == "Valor") {
            BuscarValor();
            return;
        }
        const T* tipo = TipoAtual();
        if (!tipo) return;
        // A fresh request, apart from listas_, so the codes already listed do not narrow the
        // search.
        auto pedido = std::make_shared<cDPConsultasFinanceiro>();
        pedido->Consulta = tipo->consulta;
        const int i = ucbFICampo.ListIndex();
        pedido->Campo = ucbFICampo.Text();
        pedido->Criterio = ucbFICriterio.Text();
        // An invoice is looked up by an equal description, whatever the field and criterion combos
        // show.
        if (tipo->consulta == K::ConsultaNota) {
            pedido->Campo = "Descrição";
            pedido->Criterio = "Igual";
        }
        pedido->TipoString = campos_ && i >= 0 && i < campos_->Count() &&
                             campos_->ItemAs<cDPCampoConsultaCadastros>(rt::Variant(i + 1))->TipoString;
        pedido->Filtro = utxtFICondicao.Text();
        if (!consultas_) consultas_ = std::make_shared<cCtrlConsultasCadastros>();
        eConsultaCadastro consulta = tipo->consulta;
        PreencherList(*tipo, consultas_->ObterCadastrosFinanceiro(consulta, pedido));
    });
}

void frm_relatorios_financeiro::BuscarValor() {
    double valor = 0;
    const std::string texto = rt::Trim(utxtFICondicao.Text());
    // Returns before the box is cleared, so the refused text stays there to be corrected.
    if (!NumeroBrasileiro(texto, valor)) {
        cErros().Alerta("Valor inválido! Informe um número como 1.234,50.", 48);
        if (utxtFICondicao.EffectiveVisible()) utxtFICondicao.SetFocus();
        return;
    }
    lblFIPesquisa.AddItem("Item de Valor: " + rt::Format(rt::Variant(valor), "##,###,##0.00"));
    // Stored in the form CodigoDaLinha rebuilds from the line: 1234.5 is shown as "1.234,50" and
    // kept as "1234.50". If the two forms differed, deleting the line would leave its value in the
    // filter.
    const std::string guardado = rt::Format(rt::Variant(valor), "#####,##0.00");
    Lista("Valores")->Add(rt::Variant(rt::Replace(rt::Replace(guardado, ".", ""), ",", ".")));
    utxtFICondicao.SetText("");
}

// Adds what a search found, one line and one code per registration. When nothing was found it
// shows the message of that kind of search.
void frm_relatorios_financeiro::PreencherList(const TipoPesquisa& tipo,
                                               const std::shared_ptr<rt::Collection>& cadastros) {
    if (!cadastros || cadastros->Count() == 0) {
        cErros().Alerta(tipo.naoEncontrado, 48);
    } else {
        // Points to the collection behind the filter, so codes added here are seen by the
        // duplicate check on the next turn. A registration that comes twice in one result is
        // listed once.
        auto lista = ((*listas_).*(tipo.lista))();
        for (const rt::Variant& v : *cadastros) {
            const Registro r = tipo.le(v);
            const std::string linha = tipo.prefixo + r.texto + " -|- " + r.descricao;
            // The line is built before the check because the check reads the kind and the code
            // back from it.
            if (VerificarExistenciaColecao(linha)) {
                cErros().Alerta(std::string(tipo.repetidoAntes) + rt::CStr(r.codigo) + tipo.repetidoDepois, 64);
                // Skips only the repeated registration; the rest of the result is still added.
                continue;
            }
            lblFIPesquisa.AddItem(linha);
            lista->Add(r.codigo);
        }
    }
    utxtFICondicao.SetText("");
}

// A line whose prefix belongs to no kind counts as not listed.
bool frm_relatorios_financeiro::VerificarExistenciaColecao(const std::string& linha) {
    const T* tipo = TipoDaLinha(linha);
    if (!tipo) return false;
    return VerificarExistencia(CodigoDaLinha(*tipo, linha), *((*listas_).*(tipo->lista))()) >= 1;
}

void frm_relatorios_financeiro::ExcluirFiltro(const std::string& linha) {
    const T* tipo = TipoDaLinha(linha);
    if (!tipo) return;
    auto lista = ((*listas_).*(tipo->lista))();
    const int32_t posicao = VerificarExistencia(CodigoDaLinha(*tipo, linha), *lista);
    // The search gives -1 when the code is not in the list, and then nothing is removed.
    if (posicao >= 1) lista->Remove(rt::Variant(posicao));
}

void frm_relatorios_financeiro::Pesquisa_KeyDown(int& KeyCode) {
    if (KeyCode != ui::vbKeyDelete) return;
    Protege("lblFIPesquisa_KeyDown", [&] {
        const int i = lblFIPesquisa.ListIndex();
        if (i < 0) return;
        // The code must go before the line, since the line's text is what identifies the list and
        // the code.
        ExcluirFiltro(lblFIPesquisa.List(i));
        lblFIPesquisa.RemoveItem(i);
    });
}

bool frm_relatorios_financeiro::RemoverGrupoProdutoDosFiltros() {
    // Runs from the end, because removing a line shifts the ones after it and a forward loop would
    // skip the next line.
    for (int i = lblFIPesquisa.ListCount() - 1; i >= 0; --i) {
        const std::string linha = lblFIPesquisa.List(i);
        // rfind with position 0 can only match at the start of the line, so this asks whether the
        // line begins with the prefix.
        if (linha.rfind("Grupo Produto:", 0) != 0) continue;
        ExcluirFiltro(linha);
        lblFIPesquisa.RemoveItem(i);
    }
    return true;
}

// Takes the first rule that fits type, reference and mode. In mode 2, "Analítico" by "Data" passes
// over the rule for mode 1 and stops at the one giving 9. With no match eRelatorio_ keeps its
// previous value, so Gerar must refuse such a combination beforehand.
void frm_relatorios_financeiro::VerificarVisualizacao() {
    const std::string tipo = ucbFITipo.Text();
    const std::string referencia = ucbFIReferencia.Text();
    for (const Regra& r : kRegras)
        if (tipo == r.tipo && referencia == r.referencia && (r.modo == 0 || r.modo == modo_)) {
            eRelatorio_ = r.relatorio;
            return;
        }
}

// Copies the screen into a new filter object for the mapper. The boxes of the hidden frame are
// read too, which is why LimparChecks has to clear both frames.
std::shared_ptr<cDPConsultasFinanceiro> frm_relatorios_financeiro::ObterDPTela() {
    auto f = std::make_shared<cDPConsultasFinanceiro>();
    f->Consulta = eConsulta_;
    f->Receber = modo_ == 1;
    f->Visualizacao = ucbFITipo.Text();
    f->tipo = ucbFIReferencia.Text();
    f->Status = ucbFICondicaoTitulo.Text();
    f->Periodo = ucbFIPeriodo.Text();
    // The dates go as the text shown in the boxes; the product-group request in GerarRelatorio
    // carries them as dates besides.
    f->Inicial = udpFIDataInicial.Text();
    f->Final = udpFIDataFinal.Text();
    // Walks the shared table, so each list goes to the property of the same name in the new
    // filter.
    for (const auto& [nome, lista] : Listas()) ((*f).*lista)(((*listas_).*lista)());
    f->PesquisaNormal = chkFIpesquisanormal.IsChecked();
    f->TodasOpcao = chkFItodasopcao.IsChecked();
    f->ApenasDevolucao = chkFIapenasdevolucao.IsChecked();
    f->ApenasCredito = chkFIapenascredito.IsChecked();
    f->ApenasDescontados = chkFIapenasdescontado.IsChecked();
    f->ApenasVendas = chkFIapenasvenda.IsChecked();
    f->ApenasLiqTitulos = chkFIapenastitulo.IsChecked();
    f->Observacao = chkFIobservacao.IsChecked();
    f->BaixaDevolucao = chkFIbaixa_devolucao.IsChecked();
    f->DadosPagamento = chkFIdadospagamento.IsChecked();
    f->AgruparEmpresa = chkFIagrupamento_empresas.IsChecked();
    f->ComDescontado = chkFIdescontados.IsChecked();
    f->ComCredito = chkFIcreditos.IsChecked();
    f->ComEndereco = chkFIendereco.IsChecked();
    f->ComLiquidada = chkFIsubtrairliquidas.IsChecked();
    f->ComPrevInativa = chkFIprev_inativa.IsChecked();
    f->RelacaoPontoLocacao = ucbFIRelacaoPontoLocacao.Text();
    f->ApenasFornecedores = uchkApenasFornecedores.IsChecked();
    f->ApenasTransportadoras = uchkApenasTransportadoras.IsChecked();
    f->ApenasFuncionarios = uchkApenasFuncionarios.IsChecked();
    f->ApenasRecebiveis = uchkApenasRecebiveis.IsChecked();
    f->JuntarDataProrrogado = uchkFIJuntarDataProrrogada.IsChecked();
    return f;
}

std::shared_ptr<cIMapRelatoriosFinanceiro> frm_relatorios_financeiro::ObterMapa() {
    // The creator is made on first use and kept, while the mapper is asked for again on every run.
    if (!criador_) criador_ = com::CreateObjectAs<cCrdMovimento>("Pravik.cCrdMovimento");
    return criador_->CrieMapRelatoriosFinanceiro();
}

void frm_relatorios_financeiro::Gerar() {
    Protege("ubFIGerar_Click", [&] {
        if (!ValidaCampos()) return;
        // No rule covers this pair. Without the refusal the kind of the previous report would be
        // used.
        if (ucbFITipo.Text() == "Sintético" && ucbFIReferencia.Text() == kReferenciaGrupo) {
            cErros().Alerta("O relatório por Grupo de Produtos é apenas Analítico. Escolha o Tipo \"Analítico\".",
                            48);
            return;
        }
        // Lives until the end of this lambda, so its destructor runs on an error as well as on
        // success.
        EmEspera espera(*this);
        // Must precede GerarRelatorio, which chooses the mapper's request and the layout by
        // eRelatorio_.
        VerificarVisualizacao();
        GerarRelatorio();
    });
}

void frm_relatorios_financeiro::GerarRelatorio() {
    std::shared_ptr<cDPConsultasFinanceiro> filtro;
    // Guarded separately from the rest. If the filter could not be built, filtro is still null and
    // the run stops before the mapper is asked for.
    ProtegeChamada(FormName() + " - ObterDPTela", [&] { filtro = ObterDPTela(); });
    if (!filtro) return;
    Protege("GerarRelatorio", [&] {
        // Kept in a member, so the mapper outlives this method while its rows may still be read by
        // the layout.
        mapa_ = ObterMapa();
        if (!mapa_) rt::Raise(rt::errnum::ObjectNotSet);
        // The product-group report has its own mapper request, its own layout and its own header
        // object, and so ends here without using kRelatorios.
        if (modo_ == 1 && eRelatorio_ == 18) {
            auto linhas = mapa_->ObterLinhasFinanceiroPorGrupoProdutos(filtro);
            if (!linhas) rt::Raise(rt::errnum::ObjectNotSet);
            auto pedido = std::make_shared<dtoRelFinanceiro>();
            pedido->Relatorio = kTituloGrupoProdutos;
            // ValidaCampos has already refused empty dates in Gerar, so the conversion has a value
            // to work on.
            pedido->DataInicio = rt::CDate(udpFIDataInicial.Value());
            pedido->DataFinal = rt::CDate(udpFIDataFinal.Value());
            pedido->DPFiltros = filtro;
            pedido->TipoRelatorio = 1;
            pedido->Status = ucbFICondicaoTitulo.Text();
            auto layout = rpt::New<arSubFinanceiroReceberGrupoProdutos>();
            layout->dtoRelatorio = pedido;
            layout->linhas = linhas;
            MostraSeInteiro(layout, linhas);
            return;
        }
        // Both requests give the same type of result, so the steps from here on serve both modes.
        auto resultado =
            modo_ == 1 ? mapa_->ObterRelatorioFinanceiroReceber(filtro) : mapa_->ObterRelatorioFinanceiroPagar(filtro);
        if (!resultado) rt::Raise(rt::errnum::ObjectNotSet);
        auto cabecalho = std::make_shared<cDPRelatorio>();
        cabecalho->Periodo = udpFIDataInicial.Text() + " A " + udpFIDataFinal.Text();
        cabecalho->Versao = ucbFICondicaoTitulo.Text();
        cabecalho->DadosPagamento = filtro->DadosPagamento;
        cabecalho->Observacoes = chkFIobservacao.IsChecked();
        const Relatorio* relatorio = nullptr;
        for (const Relatorio& r : kRelatorios)
            if (r.tipo == eRelatorio_) relatorio = &r;
        if (!relatorio) return;
        // Only kind 13 has no title in the table, because both modes use it: mode 1 gives "Contas
        // a Receber por Tipo Documento - Sintetico" and mode 2 the same with "Pagar".
        cabecalho->Relatorio = relatorio->titulo
                                   ? relatorio->titulo
                                   : std::string("Contas a ") + (modo_ == 1 ? "Receber" : "Pagar") +
                                         " por Tipo Documento - Sintetico";
        auto layout = relatorio->cria();
        layout->DPRelatorio = cabecalho;
        layout->DPRelatorioFinanceiro = resultado;
        // The rows stream from the mapper as the layout prints them.
        const auto linhas = resultado->Linhas();
        // The general layout, kinds 1 and 8, is not given rows directly and has only the result
        // object. The others get the stream, or the collection when the mapper offers no stream;
        // LinhasEntregues prefers them in that order.
        if (eRelatorio_ != 1 && eRelatorio_ != 8) {
            if (linhas)
                layout->linhasFinanceiro = linhas;
            else
                layout->colFinanceiro = resultado->Financeiro();
        }
        // For kind 13 the layout's eRelatorio stays at its initial 0.
        if (eRelatorio_ != 13) layout->eRelatorio = eRelatorio_;
        if (eRelatorio_ == 1 || eRelatorio_ == 8) layout->strTipoPeriodo = ucbFIPeriodo.Text();
        // linhas is null here when the rows came as a collection.
        MostraSeInteiro(layout, linhas);
    });
}
