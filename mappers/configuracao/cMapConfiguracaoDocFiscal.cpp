#include <mappers/configuracao/cMapConfiguracaoDocFiscal.h>

#include <mappers/configuracao/SenhaEmail.h>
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

using Config = cDPConfiguracaoDocumentoFiscal;

// The NFS-e rates: as typed on insert, to two decimals on a change (the
// fixed-pattern rounding, half away from zero).
double Taxa(double valor, bool alteracao) { return alteracao ? rt::RoundHalfAway(valor, 2) : valor; }

// A moment that was set: neither empty nor "00:00:00".
bool DataDefinida(const rt::Date& d) { return !d.IsZero(); }

ColunasSql ColunasNFe(const cDPConfiguracaoNFe& n, bool alteracao) {
    ColunasSql c;
    c.Numero("ambiente", n.Ambiente)
        .Texto("versao", n.Versao)
        .Numero("plataforma_emissao", n.PlataformaEmissao)
        // The change writes the path with forward slashes.
        .Texto("logo", alteracao ? rt::Replace(n.Logo, "\\", "/") : n.Logo)
        .Texto("numero_serie_certificado", n.NumeroSerieCertificado)
        .Texto("tipo_certificado", n.TipoCertificado)
        .Texto("protocolo_seguranca", n.ProtocoloSeguranca)
        .Numero("timeout", n.TimeOut)
        .Logico("imprimir_valor_total_produto_liquido", n.ImprimirValorTotalProdutoLiquido);
    return c;
}

ColunasSql ColunasNFCe(const cDPConfiguracaoNFCe& n, bool) {
    ColunasSql c;
    c.Numero("numero", n.Numero)
        .Texto("modelo", n.Modelo)
        .Numero("serie", n.Serie)
        .Numero("ambiente", n.Ambiente)
        .Texto("versao", n.Versao)
        .Texto("id_token", n.IdTokenCSC)
        .Texto("csc", n.CSCSefaz)
        .Logico("contingencia_offline", n.ContingenciaOffLine);
    // Only a moment that was set: otherwise the column is left as it is.
    if (DataDefinida(n.DataAtivacaoContigencia))
        c.DataHora("data_hora_ativacao_contingencia", n.DataAtivacaoContigencia);
    c.Texto("justificativa_contingencia", n.JustificativaContingencia).Logico("impressao_resumida", n.ImpressaoResumida);
    return c;
}

ColunasSql ColunasMDFe(const cDPConfiguracaoMDFe& m, bool) {
    ColunasSql c;
    c.Numero("numero", m.Numero)
        .Texto("modelo", m.Modelo)
        .Numero("serie", m.Serie)
        .Numero("ambiente", m.Ambiente)
        .Texto("versao", m.Versao)
        .Numero("tipo_emitente", m.TipoEmitente)
        .Numero("tipo_emissao", m.TipoEmissao)
        .Numero("rntrc", m.RNTRC);
    return c;
}

ColunasSql ColunasNFSe(const cDPConfiguracaoNFSe& n, bool alteracao) {
    ColunasSql c;
    c.Numero("ambiente", n.Ambiente)
        .Texto("url_retorno_municipio", n.URLRetornoMunicipio)
        .Texto("versao", n.Versao)
        .Decimal("aliquota_pis", Taxa(n.AliquotaPIS, alteracao))
        .Decimal("aliquota_cofins", Taxa(n.AliquotaCOFINS, alteracao))
        .Decimal("aliquota_inss", Taxa(n.AliquotaINSS, alteracao))
        .Decimal("aliquota_ir", Taxa(n.AliquotaIR, alteracao))
        .Decimal("aliquota_csll", Taxa(n.AliquotaCSLL, alteracao))
        .Decimal("aliquota_iss", Taxa(n.AliquotaISS, alteracao))
        .Numero("timeout", n.TimeOutNFSe);
    return c;
}

ColunasSql ColunasEmail(const cDPConfiguracaoEmail& e, bool) {
    ColunasSql c;
    c.Texto("titulo_email", e.NomeExibicao)
        .Texto("servidor", e.ServidorSmtp)
        .Texto("usuario", e.Email)
        .Texto("senha", CriptografarSenhaEmail(e.Senha, false))
        .Texto("porta", e.Porta)
        .Numero("ssl", e.SSL)
        .Logico("enviar_copia_oculta", e.EnviarCopiaOculta);
    return c;
}

ColunasSql ColunasProxy(const cDPConfiguracaoProxy& p, bool) {
    ColunasSql c;
    c.Texto("host", p.Host).Texto("usuario", p.Usuario).Texto("senha", p.Senha).Texto("porta", p.Porta);
    return c;
}

// One child: its table, the step's name (the origin of its failure), its
// columns and its read.
struct Filho {
    const char* tabela;
    const char* passo;
    std::function<ColunasSql(const Config&, bool alteracao)> colunas;
    std::function<void(Config&, ado::Recordset&)> le;
};

void LeNFe(Config& c, ado::Recordset& rs) {
    auto n = std::make_shared<cDPConfiguracaoNFe>();
    LeituraTolerante le(rs);
    le.Inteiro(kLigacao, n->FKConfiguracaoDocumentoFiscal)
        .Inteiro("ambiente", n->Ambiente)
        .Texto("versao", n->Versao)
        .Inteiro("plataforma_emissao", n->PlataformaEmissao)
        .Texto("logo", n->Logo)
        .Texto("numero_serie_certificado", n->NumeroSerieCertificado)
        .Texto("tipo_certificado", n->TipoCertificado)
        .Texto("protocolo_seguranca", n->ProtocoloSeguranca)
        .Inteiro("timeout", n->TimeOut);
    if (rt::Variant v; le.Le("imprimir_valor_total_produto_liquido", v)) n->ImprimirValorTotalProdutoLiquido = rt::CBool(v);
    c.ConfiguracaoNFe(n);
}

void LeNFCe(Config& c, ado::Recordset& rs) {
    auto n = std::make_shared<cDPConfiguracaoNFCe>();
    LeituraTolerante le(rs);
    le.Inteiro(kLigacao, n->FKConfiguracaoDocumentoFiscal)
        .Inteiro("numero", n->Numero)
        .Texto("modelo", n->Modelo)
        .Inteiro("serie", n->Serie)
        .Inteiro("ambiente", n->Ambiente)
        .Texto("versao", n->Versao)
        .Texto("csc", n->CSCSefaz)
        .Logico("contingencia_offline", n->ContingenciaOffLine)
        .Data("data_hora_ativacao_contingencia", n->DataAtivacaoContigencia)
        .Texto("justificativa_contingencia", n->JustificativaContingencia)
        .Logico("impressao_resumida", n->ImpressaoResumida);
    // At least six digits, zeros on the left.
    if (rt::Variant v; le.Le("id_token", v) && !v.IsNull())
        n->IdTokenCSC = rt::IsNumeric(v) ? rt::Format(v, "######000000") : rt::CStr(v);
    c.ConfiguracaoNFCe(n);
}

void LeMDFe(Config& c, ado::Recordset& rs) {
    auto m = std::make_shared<cDPConfiguracaoMDFe>();
    LeituraTolerante(rs)
        .Inteiro(kLigacao, m->FKConfiguracaoDocumentoFiscal)
        .Inteiro("numero", m->Numero)
        .Texto("modelo", m->Modelo)
        .Inteiro("serie", m->Serie)
        .Inteiro("ambiente", m->Ambiente)
        .Texto("versao", m->Versao)
        .Inteiro("tipo_emitente", m->TipoEmitente)
        .Inteiro("tipo_emissao", m->TipoEmissao)
        .Inteiro("rntrc", m->RNTRC);
    c.ConfiguracaoMDFe(m);
}

void LeNFSe(Config& c, ado::Recordset& rs) {
    auto n = std::make_shared<cDPConfiguracaoNFSe>();
    LeituraTolerante(rs)
        .Inteiro(kLigacao, n->FKConfiguracaoDocumentoFiscal)
        .Inteiro("ambiente", n->Ambiente)
        .Texto("url_retorno_municipio", n->URLRetornoMunicipio)
        .Texto("versao", n->Versao)
        .Duplo("aliquota_pis", n->AliquotaPIS)
        .Duplo("aliquota_cofins", n->AliquotaCOFINS)
        .Duplo("aliquota_inss", n->AliquotaINSS)
        .Duplo("aliquota_ir", n->AliquotaIR)
        .Duplo("aliquota_csll", n->AliquotaCSLL)
        .Duplo("aliquota_iss", n->AliquotaISS)
        .Inteiro("timeout", n->TimeOutNFSe);
    c.ConfiguracaoNFSe(n);
}

void LeEmail(Config& c, ado::Recordset& rs) {
    auto e = std::make_shared<cDPConfiguracaoEmail>();
    LeituraTolerante le(rs);
    le.Inteiro(kLigacao, e->FKConfiguracaoDocumentoFiscal)
        .Texto("titulo_email", e->NomeExibicao)
        .Texto("servidor", e->ServidorSmtp)
        .Texto("usuario", e->Email)
        .Texto("porta", e->Porta)
        .Inteiro("ssl", e->SSL);
    // The screen shows the plain password.
    std::string senha;
    le.Texto("senha", senha);
    e->Senha = CriptografarSenhaEmail(senha, true);
    if (rt::Variant v; le.Le("enviar_copia_oculta", v)) e->EnviarCopiaOculta = rt::CBool(v);
    c.ConfiguracaoEmail(e);
}

void LeProxy(Config& c, ado::Recordset& rs) {
    auto p = std::make_shared<cDPConfiguracaoProxy>();
    LeituraTolerante(rs)
        .Inteiro(kLigacao, p->FKConfiguracaoDocumentoFiscal)
        .Texto("host", p->Host)
        .Texto("usuario", p->Usuario)
        .Texto("senha", p->Senha)
        .Texto("porta", p->Porta);
    c.ConfiguracaoProxy(p);
}

// In the order of the writes: NF-e, NFC-e, NFS-e, MDF-e, e-mail, proxy.
const std::vector<Filho>& Filhos() {
    static const std::vector<Filho> filhos = {
        {"tb_configuracao_nfe", "ConfiguracaoNFe",
         [](const Config& c, bool a) { return ColunasNFe(*c.ConfiguracaoNFe(), a); }, LeNFe},
        {"tb_configuracao_nfce", "ConfiguracaoNFCe",
         [](const Config& c, bool a) { return ColunasNFCe(*c.ConfiguracaoNFCe(), a); }, LeNFCe},
        {"tb_configuracao_nfse", "ConfiguracaoNFSe",
         [](const Config& c, bool a) { return ColunasNFSe(*c.ConfiguracaoNFSe(), a); }, LeNFSe},
        {"tb_configuracao_mdfe", "ConfiguracaoMDFe",
         [](const Config& c, bool a) { return ColunasMDFe(*c.ConfiguracaoMDFe(), a); }, LeMDFe},
        {"cad_servidoremail", "ConfiguracaoEmail",
         [](const Config& c, bool a) { return ColunasEmail(*c.ConfiguracaoEmail(), a); }, LeEmail},
        {"tb_configuracao_proxy", "ConfiguracaoProxy",
         [](const Config& c, bool a) { return ColunasProxy(*c.ConfiguracaoProxy(), a); }, LeProxy},
    };
    return filhos;
}

ColunasSql ColunasPrincipal(const Config& c) {
    ColunasSql colunas;
    colunas.Numero("fk_empresa", c.FKEmpresa)
        .Numero("codigo_uf", c.CodigoUF)
        .Texto("chave_parceiro", c.ChaveParceiro)
        .Texto("chave_comunicacao", c.ChaveComunicacao)
        .Texto("fuso_horario", c.FusoHorario)
        .Logico("imprimir_nome_fantasia_emitente", c.ImprimirNomeFantasiaEmitente)
        .Texto("resp_tecnico_cnpj", c.RTCNPJ)
        .Texto("resp_tecnico_contato", c.RTContato)
        .Texto("resp_tecnico_email", c.RTEmail)
        .Texto("resp_tecnico_telefone", c.RTTelefone);
    return colunas;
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
        const ColunasSql colunas = ColunasPrincipal(c);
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
            ColunasSql colunas;
            colunas.Numero("codigo_uf", c.CodigoUF)
                .Texto("chave_parceiro", c.ChaveParceiro)
                .Texto("chave_comunicacao", c.ChaveComunicacao)
                .Texto("fuso_horario", c.FusoHorario)
                .Logico("imprimir_nome_fantasia_emitente", c.ImprimirNomeFantasiaEmitente)
                .Texto("resp_tecnico_cnpj", c.RTCNPJ)
                .Texto("resp_tecnico_contato", c.RTContato)
                .Texto("resp_tecnico_email", c.RTEmail)
                .Texto("resp_tecnico_telefone", c.RTTelefone);
            if (!Gerente().AlterarRecordset(kPrincipal, colunas.Atribuicoes(), daEmpresa->Sql(), c.FKEmpresa, false))
                return false;
        } else {
            const ColunasSql colunas = ColunasPrincipal(c);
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
        LeituraTolerante(*rs)
            .Inteiro("pk_codigo", c->PKCodigo)
            .Inteiro("fk_empresa", c->FKEmpresa)
            .Inteiro("codigo_uf", c->CodigoUF)
            .Texto("chave_parceiro", c->ChaveParceiro)
            .Texto("chave_comunicacao", c->ChaveComunicacao)
            .Texto("fuso_horario", c->FusoHorario)
            .Logico("imprimir_nome_fantasia_emitente", c->ImprimirNomeFantasiaEmitente)
            .Texto("resp_tecnico_cnpj", c->RTCNPJ)
            .Texto("resp_tecnico_contato", c->RTContato)
            .Texto("resp_tecnico_email", c->RTEmail)
            .Texto("resp_tecnico_telefone", c->RTTelefone)
            .Inteiro("id_csrt", c->IdCSRT)
            .Texto("csrt_sefaz", c->CSRT);
        rs->Close();
        for (const auto& f : Filhos()) {
            auto filho = Consulta("SELECT * FROM " + std::string(f.tabela) + " WHERE " + Igual(kLigacao, c->PKCodigo)->Sql());
            if (!filho) return nullptr;
            if (!filho->Eof()) f.le(*c, *filho);
            filho->Close();
        }
        return c;
    });
}
