#include <domain/pessoas/cDPPessoa.h>

#include <core/ProtegeChamada.h>
#include <core/cUtlGeral.h>
#include <rt/Strings.h>

#include <domain/CriadorCadastros.h>
#include <domain/MascaraNaLeitura.h>
#include <domain/interfaces/cIMapCliente.h>
#include <domain/interfaces/cIMapPessoa.h>
#include <domain/pessoas/cDPCliente.h>
#include <domain/pessoas/cDPFuncionario.h>
#include <domain/pessoas/cDPTransportadora.h>
#include <domain/pessoas/cDPfornecedor.h>

cDPPessoa::cDPPessoa() = default;
cDPPessoa::~cDPPessoa() = default;

namespace {

constexpr std::string_view kOrigemCarrega = "cDPPessoa - CarregaObjetoporDefPessoa";

// Creates the role object with this person's code, asks the creator for the
// mapper and lets the mapper replace the object with the stored record. A
// mapper that raises instead of trapping is reported here; the role then
// stays as created, as when the mapper finds nothing.
template <class Papel, class Mapper, class Preenche>
rt::ObjectPtr CarregaPapel(int32_t codigo, std::string_view metodoCriador, Preenche preenche) {
    auto criado = std::make_shared<Papel>();
    criado->Codigo = codigo;
    auto papel = criado;
    if (auto mapper = CrieMapperPeloCriadorCadastros<Mapper>(metodoCriador))
        ProtegeChamada(kOrigemCarrega, [&] { preenche(*mapper, papel); });
    return papel ? papel : criado;
}

}  // namespace

// The company or individual mask is chosen by what is left without the
// signs, so a number stored already punctuated keeps its own mask.
std::string cDPPessoa::CNPJ() const {
    const bool empresa = rt::Len(SemSinais(cnpj_, "./-")) > 11;
    return MascaraNaLeitura(cnpj_, empresa ? "@@.@@@.@@@/@@@@-@@" : "@@@.@@@.@@@-@@");
}

// The formatter chooses its mask by length, so it is handed the digits of a
// phone that was stored already formatted.
std::string cDPPessoa::Telefone() const { return cUtlGeral().FormataTelefone(SemSinais(telefone_, "()-"), 2); }

std::string cDPPessoa::Fax() const { return cUtlGeral().FormataTelefone(SemSinais(fax_, "()-"), 2); }

rt::Variant cDPPessoa::CarregaObjetoporDefPessoa() {
    if (papelCarregado_) return {};
    ProtegeChamada(kOrigemCarrega, [&] {
        rt::ObjectPtr papel;
        switch (TipoDefPessoa) {
        case eTipoDefinicaoPessoa::Cliente:
            papel = CarregaPapel<cDPCliente, cIMapCliente>(Codigo, "CrieMapCliente", [](cIMapCliente& m, auto& p) {
                m.PreencheDPCliente(p, false);
            });
            break;
        case eTipoDefinicaoPessoa::Fornecedor:
            papel = CarregaPapel<cDPfornecedor, cIMapPessoa>(Codigo, "CrieMapPessoa", [](cIMapPessoa& m, auto& p) {
                m.PreencheDPFornecedor(p, false);
            });
            break;
        case eTipoDefinicaoPessoa::Funcionario:
            papel = CarregaPapel<cDPFuncionario, cIMapPessoa>(Codigo, "CrieMapPessoa", [](cIMapPessoa& m, auto& p) {
                m.PreencheDPFuncionario(p);
            });
            break;
        case eTipoDefinicaoPessoa::Transportadora:
            papel = CarregaPapel<cDPTransportadora, cIMapPessoa>(Codigo, "CrieMapPessoa", [](cIMapPessoa& m, auto& p) {
                m.PreencheDPTransportadora(p, false);
            });
            break;
        default:  // NaoDefinida, Veiculos, Outros and any other value: nothing to load
            return;
        }
        DPPessoaDef = std::move(papel);
        papelCarregado_ = true;
    });
    return {};
}
