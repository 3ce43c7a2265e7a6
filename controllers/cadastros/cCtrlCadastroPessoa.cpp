/*
 * Turns a person known by little more than a name and a role into a client, supplier, employee or
 * carrier record and saves it. SalvarCadastroPessoa picks a preparer by TipoDefPessoa; the
 * preparer fills a person through Preenche, which also sets the local city, and all but the
 * employee's look up a default account. The record then goes to the person mapper, and only an
 * answer with a positive code replaces the caller's person. AbrirTelaCadastro stands apart and
 * just opens the quick screen.
 */
#include <controllers/cadastros/cCtrlCadastroPessoa.h>

#include <controllers/comum/ChamadasControlador.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/Enumeracoes.h>
#include <core/ProtegeChamada.h>
#include <core/cUtlGeral.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/contabil/cDPContaContabil.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIMapCadEmpresas.h>
#include <domain/interfaces/cIMapPessoa.h>
#include <domain/interfaces/cIMapPlanoContas.h>
#include <domain/pessoas/cDPCidades.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPPessoa.h>
#include <domain/pessoas/cDPTransportadora.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/resultados/cDPRetorno.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlCadastroPessoa, "Mirtox.cCtrlCadastroPessoa");

namespace {
// Names the role in two failure messages of SalvarCadastroPessoa. Roles without a preparer are
// listed too, because the refusal has to say which role was asked for; a value outside the list
// becomes "não definido".
const char* NomeDoPapel(eTipoDefinicaoPessoa tipo) {
    switch (tipo) {
        case eTipoDefinicaoPessoa::Cliente:
            return "cliente";
        case eTipoDefinicaoPessoa::Fornecedor:
            return "fornecedor";
        case eTipoDefinicaoPessoa::Funcionario:
            return "funcionário";
        case eTipoDefinicaoPessoa::Transportadora:
            return "transportadora";
        case eTipoDefinicaoPessoa::Veiculos:
            return "veículos";
        case eTipoDefinicaoPessoa::Outros:
            return "outros";
        default:
            return "não definido";
    }
}

// The logged-in company's city; an empty city when the company cannot be read.
std::shared_ptr<cDPCidades> ObterCidadeLocal() {
    // The value given beside the lambda is an empty city object, not a null pointer, so Preenche
    // has an object to pass on to DPCidade.
    return ProtegeChamada(Origem("ObterCidadeLocal"), std::make_shared<cDPCidades>(), [&] {
        auto empresa = std::make_shared<cDPEmpresas>();
        empresa->Codigo = cUtlGeral().RetornaCodigoEmpresaLogada();
        auto cidade = std::make_shared<cDPCidades>();
        auto mapa = cCrdCadastros().CrieMapCadEmpresa();
        // Codigo has to be set before this call: it is the only field that tells the mapper which
        // company to read. The city is copied only when the read succeeds.
        if (mapa && mapa->PreencheDPEmpresa(empresa)) {
            cidade->Codigo = empresa->CodCidade;
            cidade->Descricao = empresa->NomeCidade;
        }
        return cidade;
    });
}

// The account the system parameters name for new people of that role; an
// empty one when none is named.
std::string ObterContaContabilPadrao(eTipoDefinicaoPessoa tipo) {
    return ProtegeChamada(Origem("ObterContaContabilPadrao"), std::string(), [&] {
        auto mapa = cCrdCadastros().CrieMapPlanoContas();
        auto conta = mapa ? mapa->ObterContaPadraoCadastroPessoa(tipo) : nullptr;
        // No mapper and no account both end as an empty text. SalvarCadastroPessoa refuses that
        // for a carrier and lets it pass for a client or supplier.
        return conta ? conta->NumeroConta : std::string();
    });
}

// The placeholders of every quick record, on the role's person.
void Preenche(cDPPessoa& destino, const cDPPessoa& dado, bool cliente) {
    // For suppliers and carriers destino and dado are the same object, so these two lines assign
    // the fields to themselves. A new line that reads dado must come before the same field of
    // destino is overwritten.
    destino.RazaoSocial = dado.RazaoSocial;
    destino.TipoDefPessoa = dado.TipoDefPessoa;
    destino.Endereco = "SEM ENDERECO";
    destino.Bairro = "SEM BAIRRO";
    destino.CNPJ(cliente ? "99999999999" : "");
    destino.Email.clear();
    destino.Telefone("00000000");
    destino.DPCidade(ObterCidadeLocal());
}

// Fills the person that a new cDPCliente already holds, so the caller's object keeps its own
// address, telephone and e-mail.
rt::ObjectPtr PrepararCadastroCliente(const std::shared_ptr<cDPPessoa>& p) {
    auto c = std::make_shared<cDPCliente>();
    // The client's own person takes only the name and role of the one given.
    Preenche(*c->DPPessoa(), *p, true);
    c->Codigo = 0;
    c->ContaContabil = ObterContaContabilPadrao(eTipoDefinicaoPessoa::Cliente);
    c->CodFormaFaturamento = 0;
    c->Grupo = "0";
    c->TipoCliente = 1;
    return c;
}

// Writes the placeholders into the caller's own person and then shares that object with the new
// supplier. Its address, district, CNPJ, e-mail, telephone and city are therefore changed even
// when the save fails later.
rt::ObjectPtr PrepararCadastroFornecedor(const std::shared_ptr<cDPPessoa>& p) {
    auto f = std::make_shared<cDPfornecedor>();
    Preenche(*p, *p, false);
    f->DPPessoa(p);
    f->Codigo = 0;
    f->ContaContabil = ObterContaContabilPadrao(eTipoDefinicaoPessoa::Fornecedor);
    f->FornPrincipal = 0;
    f->AliquotaFunRural = 0;
    f->PrazoEntrega = 0;
    return f;
}

rt::ObjectPtr PrepararCadastroFuncionario(const std::shared_ptr<cDPPessoa>& p) {
    auto e = std::make_shared<cDPFuncionario>();
    // The employee always keeps a person of its own: the given one is copied in.
    Preenche(*e->DPPessoa(), *p, false);
    e->Codigo = 0;  // no ledger account
    return e;
}

// Shares the caller's person in the same way as the supplier's preparer, with the same effect on
// its fields.
rt::ObjectPtr PrepararCadastroTransportadora(const std::shared_ptr<cDPPessoa>& p) {
    auto t = std::make_shared<cDPTransportadora>();
    Preenche(*p, *p, false);
    t->DPPessoa(p);
    t->Codigo = 0;
    t->ContaContabil = ObterContaContabilPadrao(eTipoDefinicaoPessoa::Transportadora);
    t->CodigoANTT.clear();
    return t;
}
}  // namespace

// Refuses in a fixed order: a role without a preparer, a carrier without an account, then a save
// that gave no code. The messages are returned in r and not shown here; the first two are alerts,
// the last an error.
std::shared_ptr<cDPRetorno> cCtrlCadastroPessoa::SalvarCadastroPessoa(std::shared_ptr<cDPPessoa>& DPPessoa, bool) {
    return ProtegeChamada(Origem("SalvarCadastroPessoa"), std::shared_ptr<cDPRetorno>(), [&] {
        auto r = std::make_shared<cDPRetorno>();
        const eTipoDefinicaoPessoa tipo = DPPessoa->TipoDefPessoa;
        // Holds whichever role record was prepared through the common base pointer, so one mapper
        // call serves all four. It stays null for other roles, which the test after the switch
        // relies on.
        rt::ObjectPtr cadastro;
        switch (tipo) {
            case eTipoDefinicaoPessoa::Fornecedor:
                cadastro = PrepararCadastroFornecedor(DPPessoa);
                break;
            case eTipoDefinicaoPessoa::Transportadora:
                cadastro = PrepararCadastroTransportadora(DPPessoa);
                break;
            case eTipoDefinicaoPessoa::Cliente:
                cadastro = PrepararCadastroCliente(DPPessoa);
                break;
            case eTipoDefinicaoPessoa::Funcionario:
                cadastro = PrepararCadastroFuncionario(DPPessoa);
                break;
            default:
                break;
        }
        if (!cadastro) {
            r->Mensagem = std::string("O cadastro rápido não atende pessoas do tipo ") + NomeDoPapel(tipo) + "!";
            r->tipo = eTipoRetorno::Alerta;
            return r;
        }
        // A carrier takes the account the parameters name for new carriers;
        // without one it would be stored under account 0.
        if (auto t = std::dynamic_pointer_cast<cDPTransportadora>(cadastro); t && t->ContaContabil.empty()) {
            // The cast gives null for the other roles, so only a carrier gets here, and the person
            // mapper has not been asked yet.
            r->Mensagem = "Informe a Conta Contábil de Transportadoras - Verifique suas Configurações!";
            r->tipo = eTipoRetorno::Alerta;
            return r;
        }
        auto mapa = cCrdCadastros().CrieMapPessoa();
        auto salva = mapa ? mapa->SalvarCadastroPessoaSimplificado(cadastro) : nullptr;
        // Only a person with the new code of its role was saved: anything
        // else must not let the screen report success and hand a person
        // that does not exist to the sale.
        if (!salva || salva->CodigoDefVinculado <= 0) {
            // A null answer and one with code 0 both end here; an answer with code 57 goes on and
            // is reported as CodigoRegistro 57.
            r->Mensagem = std::string("Não foi possível salvar o cadastro rápido do tipo ") + NomeDoPapel(tipo) + "!";
            r->tipo = eTipoRetorno::Erro;
            return r;
        }
        // The caller's pointer is replaced only after the code was checked, so it is left alone on
        // each refusal above.
        DPPessoa = salva;
        r->Resultado = true;
        r->CodigoRegistro = DPPessoa->CodigoDefVinculado;
        r->tipo = eTipoRetorno::Sucesso;
        return r;
    });
}

void cCtrlCadastroPessoa::PesquisarPessoa(std::shared_ptr<cDPPessoa>&) {}

// Passes DPPessoa by reference through both lambdas, so no copy is made on the way to the display
// call. What the screen call returns is not handed back.
void cCtrlCadastroPessoa::AbrirTelaCadastro(std::shared_ptr<cDPPessoa>& DPPessoa) {
    ProtegeChamada(Origem("AbrirTelaCadastro"), [&] {
        chamadas_controlador::PeloDisplayCadastros(
            [&](cIDisplayCadastros& display) { return display.CadastroRapidoPessoa(DPPessoa); });
    });
}
