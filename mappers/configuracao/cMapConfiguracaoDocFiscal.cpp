#include <mappers/configuracao/cMapConfiguracaoDocFiscal.h>

#include <core/SenhaEmail.h>
#include <mappers/frame/ColunasSql.h>
#include <mappers/frame/LeituraTolerante.h>

#include <domain/email/cDPConfiguracaoEmail.h>
#include <domain/fiscal/cDPConfiguracaoDocumentoFiscal.h>
#include <domain/fiscal/cDPConfiguracaoMDFe.h>
#include <domain/fiscal/cDPConfiguracaoNFCe.h>
#include <domain/fiscal/cDPConfiguracaoNFSe.h>
#include <domain/fiscal/cDPConfiguracaoNFe.h>
#include <domain/fiscal/cDPConfiguracaoProxy.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Format.h>
#include <rt/Strings.h>

#include <functional>
#include <vector>

COM_REGISTER_CLASS(cMapConfiguracaoDocFiscal, "Jarnel.cMapConfiguracaoDocFiscal");

namespace {

constexpr const char* kPrincipal = "tb_configuracao_documento_fiscal_eletronico";
constexpr const char* kLigacao = "fk_configuracao_documento_fiscal_eletronico";
// The activation moment of a contingency that is off (before any date the
// language holds).
constexpr const char* kSemAtivacao = "0001-01-01 01:01:01";
constexpr const char* kSemAtivacaoLida = ", data_hora_ativacao_contingencia < '0100-01-01' AS sem_ativacao";

using Config = cDPConfiguracaoDocumentoFiscal;

// One column of a table and its property: how a write puts it (nothing for
// a column only read) and how a read takes it (a column the database
// lacks is skipped).
template <class O>
struct Coluna {
    std::function<void(ColunasSql&, const O&, bool alteracao)> escreve;
    std::function<void(LeituraTolerante&, O&)> le;
};

template <class O, class T>
Coluna<O> Inteiro(const char* nome, T O::*m) {
    return {[=](ColunasSql& c, const O& o, bool) { c.Numero(nome, o.*m); },
            [=](LeituraTolerante& l, O& o) { l.Inteiro(nome, o.*m); }};
}
template <class O>
Coluna<O> Texto(const char* nome, std::string O::*m) {
    return {[=](ColunasSql& c, const O& o, bool) { c.Texto(nome, o.*m); },
            [=](LeituraTolerante& l, O& o) { l.Texto(nome, o.*m); }};
}
template <class O>
Coluna<O> Logico(const char* nome, bool O::*m) {
    return {[=](ColunasSql& c, const O& o, bool) { c.Logico(nome, o.*m); },
            [=](LeituraTolerante& l, O& o) { l.Logico(nome, o.*m); }};
}
// Read as it is: the column is never Null.
template <class O>
Coluna<O> LogicoBruto(const char* nome, bool O::*m) {
    return {[=](ColunasSql& c, const O& o, bool) { c.Logico(nome, o.*m); },
            [=](LeituraTolerante& l, O& o) {
                if (rt::Variant v; l.Le(nome, v)) o.*m = rt::CBool(v);
            }};
}
// The NFS-e rates: as typed on insert, to two decimals on a change (the
// fixed-pattern rounding, half away from zero).
template <class O>
Coluna<O> Taxa(const char* nome, double O::*m) {
    return {[=](ColunasSql& c, const O& o, bool alteracao) {
                c.Decimal(nome, alteracao ? rt::RoundHalfAway(o.*m, 2) : o.*m);
            },
            [=](LeituraTolerante& l, O& o) { l.Duplo(nome, o.*m); }};
}
// The link to the main row: read here, written by the save with the key
// of the main row.
template <class O>
Coluna<O> Ligacao(int32_t O::*m) {
    return {nullptr, [=](LeituraTolerante& l, O& o) { l.Inteiro(kLigacao, o.*m); }};
}

using NFe = cDPConfiguracaoNFe;
using NFCe = cDPConfiguracaoNFCe;
using MDFe = cDPConfiguracaoMDFe;
using NFSe = cDPConfiguracaoNFSe;
using Email = cDPConfiguracaoEmail;
using Proxy = cDPConfiguracaoProxy;

const std::vector<Coluna<NFe>> kNFe = {
    Ligacao(&NFe::FKConfiguracaoDocumentoFiscal),
    Inteiro("ambiente", &NFe::Ambiente),
    Texto("versao", &NFe::Versao),
    Inteiro("plataforma_emissao", &NFe::PlataformaEmissao),
    // The change writes the path with forward slashes.
    {[](ColunasSql& c, const NFe& n, bool alteracao) { c.Texto("logo", alteracao ? rt::Replace(n.Logo, "\\", "/") : n.Logo); },
     [](LeituraTolerante& l, NFe& n) { l.Texto("logo", n.Logo); }},
    Texto("numero_serie_certificado", &NFe::NumeroSerieCertificado),
    Texto("tipo_certificado", &NFe::TipoCertificado),
    Texto("protocolo_seguranca", &NFe::ProtocoloSeguranca),
    Inteiro("timeout", &NFe::TimeOut),
    LogicoBruto("imprimir_valor_total_produto_liquido", &NFe::ImprimirValorTotalProdutoLiquido),
};

const std::vector<Coluna<NFCe>> kNFCe = {
    Ligacao(&NFCe::FKConfiguracaoDocumentoFiscal),
    Inteiro("numero", &NFCe::Numero),
    Texto("modelo", &NFCe::Modelo),
    Inteiro("serie", &NFCe::Serie),
    Inteiro("ambiente", &NFCe::Ambiente),
    Texto("versao", &NFCe::Versao),
    // Read with at least six digits, zeros on the left.
    {[](ColunasSql& c, const NFCe& n, bool) { c.Texto("id_token", n.IdTokenCSC); },
     [](LeituraTolerante& l, NFCe& n) {
         if (rt::Variant v; l.Le("id_token", v) && !v.IsNull())
             n.IdTokenCSC = rt::IsNumeric(v) ? rt::Format(v, "######000000") : rt::CStr(v);
     }},
    Texto("csc", &NFCe::CSCSefaz),
    Logico("contingencia_offline", &NFCe::ContingenciaOffLine),
    // The contingency off stores the no-activation marker, which reads back
    // as the zero date; on, only a moment that was set is written.
    {[](ColunasSql& c, const NFCe& n, bool) {
         if (!n.ContingenciaOffLine)
             c.Texto("data_hora_ativacao_contingencia", kSemAtivacao);
         else if (!n.DataAtivacaoContigencia.IsZero())
             c.DataHora("data_hora_ativacao_contingencia", n.DataAtivacaoContigencia);
     },
     // The marker lies before the dates the recordset holds: the read asks
     // the database whether the column holds it (kSemAtivacaoLida).
     [](LeituraTolerante& l, NFCe& n) {
         if (rt::Variant sem; l.Le("sem_ativacao", sem) && !sem.IsNull() && rt::CBool(sem)) return;
         l.Data("data_hora_ativacao_contingencia", n.DataAtivacaoContigencia);
     }},
    Texto("justificativa_contingencia", &NFCe::JustificativaContingencia),
    Logico("impressao_resumida", &NFCe::ImpressaoResumida),
};

const std::vector<Coluna<MDFe>> kMDFe = {
    Ligacao(&MDFe::FKConfiguracaoDocumentoFiscal),
    Inteiro("numero", &MDFe::Numero),
    Texto("modelo", &MDFe::Modelo),
    Inteiro("serie", &MDFe::Serie),
    Inteiro("ambiente", &MDFe::Ambiente),
    Texto("versao", &MDFe::Versao),
    Inteiro("tipo_emitente", &MDFe::TipoEmitente),
    Inteiro("tipo_emissao", &MDFe::TipoEmissao),
    Inteiro("rntrc", &MDFe::RNTRC),
};

const std::vector<Coluna<NFSe>> kNFSe = {
    Ligacao(&NFSe::FKConfiguracaoDocumentoFiscal),
    Inteiro("ambiente", &NFSe::Ambiente),
    Texto("url_retorno_municipio", &NFSe::URLRetornoMunicipio),
    Texto("versao", &NFSe::Versao),
    Taxa("aliquota_pis", &NFSe::AliquotaPIS),
    Taxa("aliquota_cofins", &NFSe::AliquotaCOFINS),
    Taxa("aliquota_inss", &NFSe::AliquotaINSS),
    Taxa("aliquota_ir", &NFSe::AliquotaIR),
    Taxa("aliquota_csll", &NFSe::AliquotaCSLL),
    Taxa("aliquota_iss", &NFSe::AliquotaISS),
    Inteiro("timeout", &NFSe::TimeOutNFSe),
};

const std::vector<Coluna<Email>> kEmail = {
    Ligacao(&Email::FKConfiguracaoDocumentoFiscal),
    Texto("titulo_email", &Email::NomeExibicao),
    Texto("servidor", &Email::ServidorSmtp),
    Texto("usuario", &Email::Email),
    // Stored shifted; the screen shows the plain password.
    {[](ColunasSql& c, const Email& e, bool) { c.Texto("senha", CriptografarSenhaEmail(e.Senha, false)); },
     [](LeituraTolerante& l, Email& e) {
         std::string senha;
         l.Texto("senha", senha);
         e.Senha = CriptografarSenhaEmail(senha, true);
     }},
    Texto("porta", &Email::Porta),
    Inteiro("ssl", &Email::SSL),
    LogicoBruto("enviar_copia_oculta", &Email::EnviarCopiaOculta),
};

// Stored as typed.
const std::vector<Coluna<Proxy>> kProxy = {
    Ligacao(&Proxy::FKConfiguracaoDocumentoFiscal),
    Texto("host", &Proxy::Host),
    Texto("usuario", &Proxy::Usuario),
    Texto("senha", &Proxy::Senha),
    Texto("porta", &Proxy::Porta),
};

// The main row; the company is not changed, the state's technical code
// only read.
const std::vector<Coluna<Config>> kPrincipalColunas = {
    {nullptr, [](LeituraTolerante& l, Config& c) { l.Inteiro("pk_codigo", c.PKCodigo); }},
    {[](ColunasSql& s, const Config& c, bool alteracao) {
         if (!alteracao) s.Numero("fk_empresa", c.FKEmpresa);
     },
     [](LeituraTolerante& l, Config& c) { l.Inteiro("fk_empresa", c.FKEmpresa); }},
    Inteiro("codigo_uf", &Config::CodigoUF),
    Texto("chave_parceiro", &Config::ChaveParceiro),
    Texto("chave_comunicacao", &Config::ChaveComunicacao),
    Texto("fuso_horario", &Config::FusoHorario),
    Logico("imprimir_nome_fantasia_emitente", &Config::ImprimirNomeFantasiaEmitente),
    Texto("resp_tecnico_cnpj", &Config::RTCNPJ),
    Texto("resp_tecnico_contato", &Config::RTContato),
    Texto("resp_tecnico_email", &Config::RTEmail),
    Texto("resp_tecnico_telefone", &Config::RTTelefone),
    {nullptr, [](LeituraTolerante& l, Config& c) { l.Inteiro("id_csrt", c.IdCSRT); }},
    {nullptr, [](LeituraTolerante& l, Config& c) { l.Texto("csrt_sefaz", c.CSRT); }},
};

template <class O>
ColunasSql Escritas(const std::vector<Coluna<O>>& colunas, const O& o, bool alteracao) {
    ColunasSql c;
    for (const auto& coluna : colunas)
        if (coluna.escreve) coluna.escreve(c, o, alteracao);
    return c;
}

template <class O>
void Leitura(const std::vector<Coluna<O>>& colunas, ado::Recordset& rs, O& o) {
    LeituraTolerante l(rs);
    for (const auto& coluna : colunas) coluna.le(l, o);
}

// One child: its table, the step's name (the origin of its failure), its
// columns over the configuration's child object.
struct Filho {
    const char* tabela;
    const char* passo;
    std::function<ColunasSql(const Config&, bool alteracao)> colunas;
    std::function<void(Config&, ado::Recordset&)> le;
    const char* lidasAlem = "";  // read beside the table's columns
};

template <class O>
Filho Do(const char* tabela, const char* passo, prop::CriadoNaLeitura<O> Config::*filho,
         const std::vector<Coluna<O>>& colunas, const char* lidasAlem = "") {
    return {tabela, passo, [=, &colunas](const Config& c, bool alteracao) { return Escritas(colunas, *(c.*filho)(), alteracao); },
            [=, &colunas](Config& c, ado::Recordset& rs) {
                auto o = std::make_shared<O>();
                Leitura(colunas, rs, *o);
                (c.*filho)(o);
            },
            lidasAlem};
}

// In the order of the writes: NF-e, NFC-e, NFS-e, MDF-e, e-mail, proxy.
const std::vector<Filho>& Filhos() {
    static const std::vector<Filho> filhos = {
        Do("tb_configuracao_nfe", "ConfiguracaoNFe", &Config::ConfiguracaoNFe, kNFe),
        Do("tb_configuracao_nfce", "ConfiguracaoNFCe", &Config::ConfiguracaoNFCe, kNFCe, kSemAtivacaoLida),
        Do("tb_configuracao_nfse", "ConfiguracaoNFSe", &Config::ConfiguracaoNFSe, kNFSe),
        Do("tb_configuracao_mdfe", "ConfiguracaoMDFe", &Config::ConfiguracaoMDFe, kMDFe),
        Do("cad_servidoremail", "ConfiguracaoEmail", &Config::ConfiguracaoEmail, kEmail),
        Do("tb_configuracao_proxy", "ConfiguracaoProxy", &Config::ConfiguracaoProxy, kProxy),
    };
    return filhos;
}

}  // namespace

cMapConfiguracaoDocFiscal::cMapConfiguracaoDocFiscal() : cMapeador("cMapConfiguracaoDocFiscal", Nivel::Nenhum) {}

// Every child row names the main row just written (chave). On a change a
// child that has a row is updated, a missing one inserted.
bool cMapConfiguracaoDocFiscal::InsereFilhos(const Config& c, int32_t chave, bool alteracao) {
    for (const auto& f : Filhos()) {
        const std::string passo = std::string(alteracao ? "Alterar" : "Inserir") + f.passo;
        const bool feito = Protege(passo, false, [&] {
            ColunasSql colunas = f.colunas(c, alteracao);
            const auto daConfiguracao = Igual(kLigacao, chave);
            if (alteracao) {
                auto rs = Consulta("SELECT " + std::string(kLigacao) + " FROM " + f.tabela + " WHERE " +
                                   daConfiguracao->Sql());
                if (!rs) return false;
                const bool existe = !rs->Eof();
                rs->Close();
                if (existe)
                    return Gerente().AlterarRecordset(f.tabela, colunas.Atribuicoes(), daConfiguracao->Sql(),
                                                      c.FKEmpresa, false);
            }
            ColunasSql comLigacao;
            comLigacao.Numero(kLigacao, chave);
            return Gerente().InserirRecordset(f.tabela, comLigacao.Colunas() + ", " + colunas.Colunas(),
                                              comLigacao.Valores() + ", " + colunas.Valores(), c.FKEmpresa, false);
        });
        if (!feito) return false;
    }
    return true;
}

bool cMapConfiguracaoDocFiscal::InserirConfiguracao(std::shared_ptr<Config>& dpConfiguracaoDocFiscal) {
    return Protege("cIMapConfiguracaoDocFiscal_InserirConfiguracao", false, [&] {
        const Config& c = *dpConfiguracaoDocFiscal;
        const ColunasSql colunas = Escritas(kPrincipalColunas, c, false);
        TransacaoPersistencia transacao(Gerente());
        const auto chave =
            Gerente().InserirRetornandoChave(kPrincipal, colunas.Colunas(), colunas.Valores(), "pk_codigo", c.FKEmpresa, false);
        if (!chave) return false;
        if (!InsereFilhos(c, static_cast<int32_t>(*chave), false)) return false;
        transacao.Confirma();
        return true;
    });
}

bool cMapConfiguracaoDocFiscal::AlterarConfiguracao(std::shared_ptr<Config>& dpConfiguracaoDocFiscal) {
    return Protege("cIMapConfiguracaoDocFiscal_AlterarConfiguracao", false, [&] {
        const Config& c = *dpConfiguracaoDocFiscal;
        const auto daEmpresa = cCondicao::E(Igual("pk_codigo", c.PKCodigo), Igual("fk_empresa", c.FKEmpresa));
        TransacaoPersistencia transacao(Gerente());
        auto rs = Consulta("SELECT pk_codigo FROM " + std::string(kPrincipal) + " WHERE " + daEmpresa->Sql());
        if (!rs) return false;
        const bool existe = !rs->Eof();
        rs->Close();
        int32_t chave = c.PKCodigo;
        if (existe) {
            // Every written column but the company.
            const ColunasSql colunas = Escritas(kPrincipalColunas, c, true);
            if (!Gerente().AlterarRecordset(kPrincipal, colunas.Atribuicoes(), daEmpresa->Sql(), c.FKEmpresa, false))
                return false;
        } else {
            const ColunasSql colunas = Escritas(kPrincipalColunas, c, false);
            const auto nova = Gerente().InserirRetornandoChave(kPrincipal, colunas.Colunas(), colunas.Valores(),
                                                               "pk_codigo", c.FKEmpresa, false);
            if (!nova) return false;
            chave = static_cast<int32_t>(*nova);
        }
        if (!InsereFilhos(c, chave, true)) return false;
        transacao.Confirma();
        return true;
    });
}

std::shared_ptr<Config> cMapConfiguracaoDocFiscal::ObterConfiguracao(int32_t& lngEmpresa) {
    return Protege("cIMapConfiguracaoDocFiscal_ObterConfiguracao", std::shared_ptr<Config>(),
                   [&]() -> std::shared_ptr<Config> {
        auto rs = Consulta("SELECT CDF.*, RT.id_csrt, RT.csrt_sefaz FROM " + std::string(kPrincipal) +
                           " CDF LEFT JOIN tb_csrt_sefaz RT ON RT.codigo_uf = CDF.codigo_uf WHERE " +
                           Igual("CDF.fk_empresa", lngEmpresa)->Sql() + " ORDER BY CDF.pk_codigo");
        if (!rs) return nullptr;
        if (rs->Eof()) {
            rs->Close();
            return nullptr;
        }
        auto c = std::make_shared<Config>();
        Leitura(kPrincipalColunas, *rs, *c);
        rs->Close();
        for (const auto& f : Filhos()) {
            auto filho = Consulta("SELECT *" + std::string(f.lidasAlem) + " FROM " + f.tabela + " WHERE " +
                                  Igual(kLigacao, c->PKCodigo)->Sql());
            if (!filho) return nullptr;
            if (!filho->Eof()) f.le(*c, *filho);
            filho->Close();
        }
        return c;
    });
}
