#include <mappers/configuracao/cMapParametrosMDB.h>

#include <domain/empresa/cDPParametrosMDB.h>

#include <core/PastaSistema.h>
#include <core/ProtegeChamada.h>

#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Error.h>
#include <rt/Strings.h>
#include <rt/Variant.h>

#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

COM_REGISTER_CLASS(cMapParametrosMDB, "Jarnel.cMapParametrosMDB");

namespace {

constexpr int32_t kErroArquivo = 53;     // the file cannot be opened
constexpr int32_t kErroLeitura = 3001;   // the table cannot be read
constexpr int32_t kErroColuna = 3265;    // no column of that name

// How a Null of a column is read: Vazio gives "", Zero the text "0",
// Bruto fails the fill.
enum class Nulo { Vazio, Zero, Bruto };

struct ColunaMDB {
    const char* nome;
    Nulo nulo;
    std::string cDPParametrosMDB::*membro;
};

using P = cDPParametrosMDB;

const std::vector<ColunaMDB>& Colunas() {
    static const std::vector<ColunaMDB> colunas = {
        {"codigo", Nulo::Bruto, &P::Codigo},
        {"diretorio", Nulo::Bruto, &P::Ip},
        {"Usuario", Nulo::Bruto, &P::Usuario},
        {"Senha", Nulo::Bruto, &P::Senha},
        {"Banco de Dados", Nulo::Bruto, &P::BancoDados},
        {"Bd_Config", Nulo::Bruto, &P::BDConfig},
        {"impressora_pedido", Nulo::Vazio, &P::ImpressoraPedido},
        {"impressora_notas", Nulo::Vazio, &P::ImpressoraNotas},
        {"impressora_estoquista", Nulo::Vazio, &P::ImpressoraEstoquista},
        {"impressora_fatura", Nulo::Vazio, &P::ImpressoraFatura},
        {"impressora_orcamento", Nulo::Vazio, &P::ImpressoraOrcamento},
        {"impressora_boleto_venda", Nulo::Vazio, &P::ImpressoraBoletoVenda},
        {"conexao_filial", Nulo::Bruto, &P::ConexaoFilial},
        {"tipo_bd", Nulo::Bruto, &P::TipoBD},
        {"Caixa", Nulo::Bruto, &P::Caixa},
        {"tipo_tarvo", Nulo::Bruto, &P::TipoTarvo},
        {"tinta_pedido", Nulo::Bruto, &P::TintaPedido},
        {"Porta", Nulo::Bruto, &P::Porta},
        {"master", Nulo::Bruto, &P::Master},
        {"imp_codigo_barra", Nulo::Bruto, &P::ImpCodigo},
        {"impressora_nota_servico", Nulo::Vazio, &P::ImpressoraNotaServico},
        {"caixa_faturamento", Nulo::Bruto, &P::CaixaFatura},
        {"fundo_personalizado", Nulo::Bruto, &P::FundoPersonalizado},
        {"tipo_conexao", Nulo::Bruto, &P::TipoConexao},
        {"impressora_padrao", Nulo::Vazio, &P::ImpressoraPadrao},
        {"jato_tinta_padrao", Nulo::Vazio, &P::JatoTintaPadrao},
        {"impressao_pdf", Nulo::Zero, &P::ImpressaoPDF},
        {"impressora_nfce_padrao", Nulo::Zero, &P::ImpressoraNFCePadrao},
    };
    return colunas;
}

// The file, opened read-only (SQLite never creates it in this mode) and
// closed when the object goes.
class Arquivo {
public:
    explicit Arquivo(const std::filesystem::path& caminho) {
        const int rc = sqlite3_open_v2(caminho.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
        if (rc != SQLITE_OK) {
            std::string motivo = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            rt::Raise(kErroArquivo,
                      "Não foi possível abrir o arquivo de configuração " + caminho.string() + " (" + motivo + ").");
        }
    }
    ~Arquivo() { sqlite3_close(db_); }
    Arquivo(const Arquivo&) = delete;
    Arquivo& operator=(const Arquivo&) = delete;
    sqlite3* Db() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

class Consulta {
public:
    Consulta(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK) Falha();
    }
    ~Consulta() { sqlite3_finalize(st_); }
    Consulta(const Consulta&) = delete;
    Consulta& operator=(const Consulta&) = delete;

    void Liga(int indice, int64_t valor) {
        if (sqlite3_bind_int64(st_, indice, valor) != SQLITE_OK) Falha();
    }
    // True when a row came.
    bool Proxima() {
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) Falha();
        return false;
    }
    // The columns of the row by name, letter case aside (as the file's
    // engine finds them).
    std::map<std::string, rt::Variant> Linha() const {
        std::map<std::string, rt::Variant> linha;
        for (int i = 0, n = sqlite3_column_count(st_); i < n; ++i)
            linha.emplace(rt::FoldCase(sqlite3_column_name(st_, i)), Valor(i));
        return linha;
    }

private:
    rt::Variant Valor(int i) const {
        switch (sqlite3_column_type(st_, i)) {
            case SQLITE_NULL: return rt::Variant::Null();
            case SQLITE_INTEGER: return rt::Variant(static_cast<int64_t>(sqlite3_column_int64(st_, i)));
            case SQLITE_FLOAT: return rt::Variant(sqlite3_column_double(st_, i));
            default: {
                const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
                return rt::Variant(std::string(texto ? texto : "", static_cast<size_t>(sqlite3_column_bytes(st_, i))));
            }
        }
    }
    [[noreturn]] void Falha() const {
        rt::Raise(kErroLeitura, std::string("Não foi possível ler o arquivo de configuração (") + sqlite3_errmsg(db_) +
                                    ").");
    }

    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

const rt::Variant& Campo(const std::map<std::string, rt::Variant>& linha, const char* nome) {
    auto it = linha.find(rt::FoldCase(nome));
    if (it == linha.end())
        rt::Raise(kErroColuna, std::string("A coluna ") + nome + " não existe na tabela tab_config.");
    return it->second;
}

// ObterDPPreenchido: the object of one row; a Null where the column needs
// a value raises (94), so the caller gets no half-filled object.
std::shared_ptr<cDPParametrosMDB> Preenchido(const std::map<std::string, rt::Variant>& linha) {
    auto p = std::make_shared<cDPParametrosMDB>();
    for (const auto& c : Colunas()) {
        const rt::Variant& v = Campo(linha, c.nome);
        if (v.IsNull() && c.nulo == Nulo::Vazio)
            (*p).*c.membro = "";
        else if (v.IsNull() && c.nulo == Nulo::Zero)
            (*p).*c.membro = "0";
        else
            (*p).*c.membro = rt::CStr(v);
    }
    const rt::Variant& envia = Campo(linha, "envia_direto_impressora_nfce");
    p->EnviarDiretoNFCe = envia.IsNull() ? false : rt::CBool(envia);
    return p;
}

}  // namespace

std::filesystem::path cMapParametrosMDB::ArquivoConfiguracao() {
    return PastaSistema() / std::filesystem::path(u8"configuração.sqlite");
}

std::shared_ptr<cDPParametrosMDB> cMapParametrosMDB::ObterParametros(int32_t& lngEmpresa) {
    // Nothing is kept between calls: each reads the file as it is now.
    std::map<std::string, rt::Variant> linha;
    bool achou = false;
    const bool lido = ProtegeChamada("cMapParametrosMDB - ObterParametros", false, [&] {
        Arquivo arquivo(ArquivoConfiguracao());
        Consulta consulta(arquivo.Db(), "SELECT * FROM tab_config WHERE CAST(codigo AS NUMERIC) = ?1");
        consulta.Liga(1, lngEmpresa);
        if (consulta.Proxima()) {
            linha = consulta.Linha();
            achou = true;
        }
        return true;
    });
    if (!lido || !achou) return std::make_shared<cDPParametrosMDB>();
    return ProtegeChamada("cMapParametrosMDB - ObterDPPreenchido", std::make_shared<cDPParametrosMDB>(),
                          [&] { return Preenchido(linha); });
}
